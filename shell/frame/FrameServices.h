#pragma once

#include "controls/command/CommandTable.h"
#include "controls/command/CommandTarget.h"
#include "controls/command/KeyRouter.h"
#include "shell/frame/BarLayout.h"
#include "shell/frame/DisplayModes.h"
#include "shell/frame/DocumentManager.h"
#include "shell/frame/FileDrops.h"
#include "shell/frame/FrameMenus.h"
#include "shell/frame/FrameStatusBar.h"
#include "shell/frame/ToolDialogs.h"
#include "shell/frame/ViewHost.h"
#include "shell/options/OptionsDlg.h"

#include <QObject>

#include <functional>
#include <vector>

class QMainWindow;
struct CFolders;

enum class BrowserPane { Projects, Palettes };

/// The parts of the main window that every feature may use.
///
/// A feature is a QObject in shell/features/ whose constructor takes this object. It owns its bars, dialogs
/// and services as members, registers them here, and connects them to the signals of this object, of
/// `documents` and of `modes`; CHistoryFeature is the smallest example. CMainFrame::AddFeatures lists them
/// all. Features are made before the first document and destroyed, last first, after the last. UI thread
/// only.
class CFrameServices : public QObject {
    Q_OBJECT

public:
    CFrameServices(QMainWindow& mainWindow, CFolders& chooserFolders);

    QMainWindow& window;
    CFolders& folders;
    COptionsDlg optionsDlg;
    COptionsInfo& options;  ///< The live options.
    CCommandTarget target;  ///< Takes the commands that the current view does not handle.
    CCommandTable commands;
    CKeyRouter keys;
    CViewHost host;
    CDocumentManager documents;
    CFrameStatusBar statusBar;
    CFrameMenus menus;
    CBarLayout bars;
    CToolDialogs toolDialogs;
    CDisplayModes modes;
    CFileDrops drops;
    /// What the program ends with: a task of the command line that fails sets it to EXIT_FAILURE.
    int exitCode = 0;

    /// Asked before the main window closes, and before any document is; false keeps it open.
    void AddCloseGuard(std::function<bool()> mayClose);
    bool MayClose() const;

    /// Moves that pane of the Files bar to the folder of the file.
    void SetBrowserFolder(BrowserPane pane, const QString& filePath);

signals:
    /// The window is shown, with its first document.
    void Started();
    /// In place of Started: the command line asks to print the view and to close the window. An empty name
    /// leaves the choice of the printer to the user. A print that fails sets exitCode.
    void PrintRequested(CVelmorinView& view, const QString& printer);
    /// The user changed the options, and the views have taken them.
    void OptionsChanged(const COptionsInfo& before);
    void BrowserFolderChanged(BrowserPane pane, const QString& folder);
    /// Nothing can keep the window open any more. The documents are still there.
    void Closing();

private:
    void OnEditOptions();
    void OnAbout();

    std::vector<std::function<bool()>> m_closeGuards;
};
