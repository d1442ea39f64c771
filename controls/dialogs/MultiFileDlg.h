#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QString>

#include <functional>

/// A file chooser that starts in a remembered folder and leaves the chosen file's folder there. UI thread
/// only.
///
///     CMultiFileDlg dialog({.filter = tr("..."), .defaultExtensions = {".vmc"}}, &folders.palette);
///     if (dialog.DoModal())
///         Open(dialog.GetPathName());
class CMultiFileDlg {
public:
    explicit CMultiFileDlg(FilePrompt prompt, QString* folder = nullptr);

    /// Adds the "Preview" box, which starts as `on` and leaves its state there. While it is ticked, `preview`
    /// is called with each existing file that the user highlights.
    void EnablePreview(bool& on, std::function<void(const QString& path)> preview);

    bool DoModal();  ///< False when cancelled.

    const QList<QString>& GetPaths() const { return m_choice.paths; }
    QString GetPathName() const { return m_choice.paths.value(0); }
    int GetFilterIndex() const { return m_choice.filterIndex; }  ///< Counts from 1.

private:
    FilePrompt m_prompt;
    QString* m_folder;
    FileChoice m_choice;
};
