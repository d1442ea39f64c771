#pragma once

#include "platform/Prompts.h"

#include <QFileDialog>

/// The dialog that answers a FilePrompt: the desktop's own, unless it needs the "Preview" box. UI thread
/// only.
class CFileChooser : public QFileDialog {
    Q_OBJECT

public:
    CFileChooser(const FilePrompt& prompt, QWidget* parent);

    FileChoice GetChoice() const;

private:
    int TypeIndex() const;
    void ProposeName();
    void UpdateDefaultExtension();
    void AddPreviewBox();
    void OnFileNameChange(const QString& path);

    FilePrompt m_prompt;
    QString m_highlighted;
};
