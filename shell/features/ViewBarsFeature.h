#pragma once

#include "controls/bars/SizingDialogBar.h"
#include "docview/bars/LevelsBar.h"
#include "docview/bars/ParamsBar.h"

class CFrameServices;
class CSlideShowDlg;

/// Puts the Levels, Parameters and Slide Show bars in the main window, and has them follow the current view.
/// UI thread only.
class CViewBarsFeature : public QObject {
    Q_OBJECT

public:
    explicit CViewBarsFeature(CFrameServices& services);

private:
    CLevelsBar m_levelsBar;
    CParamsBar m_paramsBar;
    CSlideShowDlg* m_slideShowDlg;
    CSizingDialogBar m_slideShowBar;
};
