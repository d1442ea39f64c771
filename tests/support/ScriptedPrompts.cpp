/*
 * Stands in for the user with replies queued by the test beforehand, one queue each for questions,
 * files and folders, taken in the order they were scripted. Texts of boxes with only OK are
 * collected instead and need no reply. Both must be used up by the end of a passing test, which
 * ExpectNothingLeft checks.
 */
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

template <class T>
std::optional<T> TakeReply(std::deque<T>& replies, const QString& prompt)
{
    if (replies.empty()) {
        ADD_FAILURE() << "No reply is scripted for: " << prompt.toStdString();
        return std::nullopt;
    }
    T reply = std::move(replies.front());
    replies.pop_front();
    return reply;
}

}  // namespace

void CScriptedPrompts::WillAnswer(Answer answer, bool dontShowAgain)
{
    m_answers.push_back({answer, dontShowAgain});
}

void CScriptedPrompts::WillChooseFile(const QString& path)
{
    // Keeps the filter that the prompt proposes, which is known only when it is asked.
    WillChooseFile([path](const FilePrompt& prompt) -> std::optional<FileChoice> {
        if (path.isEmpty())
            return std::nullopt;
        return FileChoice{{path}, prompt.filterIndex};
    });
}

void CScriptedPrompts::WillChooseFile(FileReply reply)
{
    m_files.push_back(std::move(reply));
}

void CScriptedPrompts::WillChooseFolder(const QString& path)
{
    m_folders.push_back(path);
}

QStringList CScriptedPrompts::TakeMessages()
{
    return std::exchange(m_messages, {});
}

void CScriptedPrompts::ExpectNothingLeft() const
{
    EXPECT_TRUE(m_messages.isEmpty()) << "Unexpected message: " << m_messages.join(" | ").toStdString();
    EXPECT_TRUE(m_answers.empty()) << "A question was not asked";
    EXPECT_TRUE(m_files.empty()) << "A file was not asked for";
    EXPECT_TRUE(m_folders.empty()) << "A folder was not asked for";
}

Answer CScriptedPrompts::Ask(const MessagePrompt& prompt)
{
    if (prompt.buttons == Buttons::Ok) {
        m_messages.append(prompt.text);
        return Answer::Ok;
    }
    // Noted before the reply is looked for, so a question without one is on record too.
    m_questions.push_back(prompt);
    const std::optional<Reply> reply = TakeReply(m_answers, prompt.text);
    // The failure is already recorded; declining lets the test run on to its end.
    if (!reply)
        return DeclineAnswer(prompt.buttons);
    // Null when the box has no such option, and the scripted value is then ignored.
    if (prompt.dontShowAgain)
        *prompt.dontShowAgain = reply->dontShowAgain;
    return reply->answer;
}

std::optional<FileChoice> CScriptedPrompts::ChooseFile(const FilePrompt& prompt)
{
    m_filePrompts.push_back(prompt);
    const std::optional<FileReply> reply = TakeReply(m_files, prompt.filter);
    // The reply runs only now, so it can look at the prompt.
    return reply ? (*reply)(prompt) : std::nullopt;
}

std::optional<QString> CScriptedPrompts::ChooseFolder(const QString& title, const QString&, bool)
{
    const std::optional<QString> folder = TakeReply(m_folders, title);
    return folder && !folder->isEmpty() ? folder : std::nullopt;
}
