#pragma once

#include "controls/command/CommandTable.h"
#include "shell/files/FileBrowserControlBar.h"

#include <optional>

class QMimeData;
struct CFolders;

/// The Files bar: a pane of projects and one of palettes, from which the user opens files or drags them onto
/// the main window. It comes back as it was left. UI thread only.
class CFilesBar : public CFileBrowserControlBar {
    Q_OBJECT

public:
    enum Pane { ProjectsPane, PalettesPane, PaneCount };

    /// Takes the drops of its own files on `mainWindow`, which must accept drops.
    CFilesBar(CFolders& folders, QWidget& mainWindow);
    ~CFilesBar() override;

    CCommandTable& GetCommands() { return m_commands; }
    /// What a drag of the selected file carries. No other program can take it.
    std::unique_ptr<QMimeData> MakeDragData() const;

signals:
    void DocumentChosen(const QString& path);
    /// With the point at which it was dropped, if it was.
    void PaletteChosen(const QString& path, std::optional<QPoint> screenPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddPane(const QString& title, const QStringList& extensions, QString& folder);
    void AddCommands();
    void OnContextMenu(int index, const QPoint& screenPoint);
    void OnBeginDrag();
    void OpenFile(int pane, const QString& path, std::optional<QPoint> screenPoint);

    QWidget& m_mainWindow;
    CCommandTarget m_target;
    CCommandTable m_commands{m_target};
};
