/*
 * Holds a prompt, lets Prompts() ask it and keeps the choice, with the folder passed in and out
 * through the caller's pointer.
 */
#include "controls/dialogs/MultiFileDlg.h"

#include <QFileInfo>

#include <utility>

CMultiFileDlg::CMultiFileDlg(FilePrompt prompt, QString* folder)
    : m_prompt(std::move(prompt))
    , m_folder(folder)
    , m_choice{{}, m_prompt.filterIndex}
{
}

void CMultiFileDlg::EnablePreview(bool& on, std::function<void(const QString& path)> preview)
{
    m_prompt.preview = &on;
    // The flag is captured by reference, so the caller's variable must outlive this object.
    m_prompt.onHighlight = [&on, show = std::move(preview)](const QString& path) {
        if (on && QFileInfo(path).isFile())
            show(path);
    };
}

bool CMultiFileDlg::DoModal()
{
    // Read at each call, so a second DoModal starts where the first one ended.
    if (m_folder)
        m_prompt.folder = *m_folder;
    const std::optional<FileChoice> choice = Prompts().ChooseFile(m_prompt);
    if (!choice)
        return false;
    m_choice = *choice;
    if (m_folder)
        *m_folder = QFileInfo(GetPathName()).absolutePath();
    return true;
}
