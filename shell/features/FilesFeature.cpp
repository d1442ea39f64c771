/*
 * Connects the Files bar to the frame: folder changes go into the bar, and chosen files come out
 * of it to be opened.
 */
#include "shell/features/FilesFeature.h"

#include "shell/frame/FrameServices.h"

#include <QMainWindow>

CFilesFeature::CFilesFeature(CFrameServices& services)
    : m_bar(services.folders, services.window)
{
    services.bars.Add(Bar::Files, m_bar);
    connect(&services, &CFrameServices::BrowserFolderChanged, this,
            [this](BrowserPane pane, const QString& folder) { m_bar.SetFolder(int(pane), folder); });
    connect(&m_bar, &CFilesBar::DocumentChosen, &services.documents, &CDocumentManager::OpenDocumentFile);
    // A chosen palette takes the same way in as a dropped one.
    connect(&m_bar, &CFilesBar::PaletteChosen, &services.drops, &CFileDrops::DropPalette);
}
