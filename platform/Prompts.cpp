/*
 * Passes each question to the installed prompts, or to a console version when there are none. The
 * installed object is not owned: it must outlive its use, and whoever replaces it can put back the
 * pointer that InstallPrompts returned.
 */
#include "platform/Prompts.h"

#include <cstdio>
#include <utility>

namespace {

class CConsolePrompts : public IPrompts {
public:
    Answer Ask(const MessagePrompt& prompt) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(prompt.text));
        return DeclineAnswer(prompt.buttons);
    }
    // Nothing chosen is what a caller also has to expect from a user who cancels.
    std::optional<FileChoice> ChooseFile(const FilePrompt&) override { return std::nullopt; }
    std::optional<QString> ChooseFolder(const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
};

IPrompts* g_installed = nullptr;

}  // namespace

IPrompts* InstallPrompts(IPrompts* prompts)
{
    return std::exchange(g_installed, prompts);
}

IPrompts& Prompts()
{
    static CConsolePrompts console;
    return g_installed ? *g_installed : console;
}

void ShowMessage(const QString& text, MessageIcon icon)
{
    Prompts().Ask({.text = text, .icon = icon});
}

Answer AskQuestion(const QString& text, Buttons buttons, std::optional<Answer> defaultAnswer)
{
    return Prompts().Ask(
        {.text = text, .buttons = buttons, .icon = MessageIcon::Question, .defaultAnswer = defaultAnswer});
}

Answer DeclineAnswer(Buttons buttons)
{
    // There is no default case, so a compiler can warn when a new set of buttons is not handled.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    // Where there is a Cancel button it wins over No: YesNoCancel gives Cancel, YesNo gives No.
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}
