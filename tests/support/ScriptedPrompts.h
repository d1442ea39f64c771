#pragma once

#include "platform/Prompts.h"

#include <QStringList>

#include <deque>
#include <vector>

/// Plays the user. Boxes with only an OK button are noted and dismissed; questions and choosers take the
/// next scripted reply. One that has none fails the test, and so do replies and messages left over at its
/// end.
class CScriptedPrompts : public IPrompts {
public:
    using FileReply = std::function<std::optional<FileChoice>(const FilePrompt&)>;

    void WillAnswer(Answer answer, bool dontShowAgain = false);
    void WillChooseFile(const QString& path);  ///< An empty path cancels.
    void WillChooseFile(FileReply reply);
    void WillChooseFolder(const QString& path);  ///< An empty path cancels.

    /// The texts of the OK boxes since the last call.
    QStringList TakeMessages();
    bool HasMessages() const { return !m_messages.isEmpty(); }
    const std::vector<MessagePrompt>& Questions() const { return m_questions; }
    const std::vector<FilePrompt>& FilePrompts() const { return m_filePrompts; }

    void ExpectNothingLeft() const;

    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<FileChoice> ChooseFile(const FilePrompt& prompt) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& initialFolder,
                                        bool mayBeNew) override;

private:
    struct Reply {
        Answer answer;
        bool dontShowAgain;
    };

    std::deque<Reply> m_answers;
    std::deque<FileReply> m_files;
    std::deque<QString> m_folders;
    QStringList m_messages;
    std::vector<MessagePrompt> m_questions;
    std::vector<FilePrompt> m_filePrompts;
};
