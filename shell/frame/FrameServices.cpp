#include "shell/frame/FrameServices.h"

#include "docview/view/VelmorinView.h"
#include "shell/app/AboutDlg.h"

#include <QFileInfo>
#include <QMainWindow>

#include <algorithm>

CFrameServices::CFrameServices(QMainWindow& mainWindow, CFolders& chooserFolders)
    : window(mainWindow)
    , folders(chooserFolders)
    , optionsDlg(folders, &window)
    , options(optionsDlg)
    , commands([this] {
        CVelmorinView* view = documents.GetCurrentView();
        return std::vector<const CCommandTarget*>{view ? &view->GetCommandTarget() : nullptr, &target};
    })
    , keys(window, commands)
    , host(options, folders, commands, target)
    , documents(window, host.GetContext(), target)
    , statusBar(window, documents, commands, target)
    , menus(window, documents, commands, target)
    , bars(window, target)
    , toolDialogs(target)
    , modes(*this)
    , drops(window, documents, modes)
{
    target.Add(CommandId::EditOptions, [this] { OnEditOptions(); });
    target.Add(CommandId::HelpAbout, [this] { OnAbout(); });
    target.Add(CommandId::FileExit, [this] { window.close(); });

    connect(&documents, &CDocumentManager::FileChosen, this,
            [this](const QString& path) { SetBrowserFolder(BrowserPane::Projects, path); });
    connect(&host, &CViewHost::ToolChanged, this, [this] {
        for (CVelmorinView* view : documents.GetViews())
            view->OnToolChanged();
    });
}

void CFrameServices::AddCloseGuard(std::function<bool()> mayClose)
{
    m_closeGuards.push_back(std::move(mayClose));
}

bool CFrameServices::MayClose() const
{
    return std::ranges::all_of(m_closeGuards, [](const auto& mayClose) { return mayClose(); });
}

void CFrameServices::SetBrowserFolder(BrowserPane pane, const QString& filePath)
{
    emit BrowserFolderChanged(pane, QFileInfo(filePath).absolutePath());
}

void CFrameServices::OnEditOptions()
{
    const COptionsInfo before = options;
    if (!optionsDlg.DoModal())
        return;
    for (CVelmorinView* view : documents.GetViews())
        view->OnOptionsChanged();
    emit OptionsChanged(before);
}

void CFrameServices::OnAbout()
{
    CAboutDlg dialog(&window);
    connect(&dialog, &CAboutDlg::WebLinkClicked, this, [this] { commands.Execute(CommandId::HelpWebPage); });
    dialog.exec();
}
