#pragma once

#include "controls/bars/SizingDialogBar.h"

class CColorCyclingDlg;
class CColorMappingDlg;
class CFrameServices;
class CPaletteDlg;

/// Puts the Palette, Color Mapping and Color Cycling bars in the main window, has them follow the current
/// view, and takes dropped palette files to their view. UI thread only.
class CColorFeature : public QObject {
public:
    explicit CColorFeature(CFrameServices& services);

    CColorCyclingDlg& GetCyclingDlg() const { return *m_cycling; }

private:
    // Each belongs to its bar.
    CPaletteDlg* m_palette;
    CColorMappingDlg* m_mapping;
    CColorCyclingDlg* m_cycling;
    CSizingDialogBar m_paletteBar;
    CSizingDialogBar m_mappingBar;
    CSizingDialogBar m_cyclingBar;
};
