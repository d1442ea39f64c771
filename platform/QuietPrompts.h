#pragma once

#include "platform/Prompts.h"

/// While it lives, nothing is put before the user: questions are declined and messages are kept. For work
/// that runs unattended; the event loop must not run meanwhile. UI thread only.
class CQuietPrompts : private IPrompts {
    Q_DISABLE_COPY_MOVE(CQuietPrompts)

public:
    CQuietPrompts();
    ~CQuietPrompts() override;

    const QString& GetLastMessage() const { return m_lastMessage; }

private:
    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<FileChoice> ChooseFile(const FilePrompt&) override { return std::nullopt; }
    std::optional<QString> ChooseFolder(const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }

    IPrompts* m_previous;
    QString m_lastMessage;
};
