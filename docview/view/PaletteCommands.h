#pragma once

#include <QCoreApplication>
#include <QString>

class CVelmorinView;

/// What a palette file holds: a palette of ours (.vmc), or a list of colors to import (.map, .pal).
enum class PaletteFormat { Native, ColorList };

/// The Palette menu of a view: its files, the recent ones, and the changes to all colors at once. What
/// returns false has shown why, and has changed nothing. UI thread only.
class CPaletteCommands {
    Q_DECLARE_TR_FUNCTIONS(CPaletteCommands)
    Q_DISABLE_COPY_MOVE(CPaletteCommands)

public:
    /// Adds the commands to the view's command target, which must exist by now.
    explicit CPaletteCommands(CVelmorinView& view);

    /// With `addItem` it makes a history item and a recent entry; without, it is only a preview.
    bool OpenPalette(const QString& path, PaletteFormat format, bool addItem);
    bool SavePalette(const QString& path);

private:
    void OpenPaletteDlg(PaletteFormat format);
    void OpenRecent(int index);
    void OnSave();
    void OnExport();
    void OnInvertColor();
    void OnRotateHue();

    CVelmorinView& m_view;
};
