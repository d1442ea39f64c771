#pragma once

#include "platform/Prompts.h"

/// The real message boxes and choosers. They open over the active window. UI thread only.
class CDialogPrompts : public IPrompts {
public:
    /// Needs the application object.
    CDialogPrompts();

    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<FileChoice> ChooseFile(const FilePrompt& prompt) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& initialFolder,
                                        bool mayBeNew) override;
};
