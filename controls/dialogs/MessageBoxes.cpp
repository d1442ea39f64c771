/*
 * Packs each kind of question into a request for Prompts(), and links the "don't show again" tick
 * to a stored flag.
 */
#include "controls/dialogs/MessageBoxes.h"

#include "platform/Settings.h"

void ModelessMessageBox(const QString& text, const QString& caption, MessageIcon icon)
{
    Prompts().Ask({.text = text, .icon = icon, .caption = caption, .modeless = true});
}

Answer MsgBoxWithButtonText(const QString& text, Buttons buttons, const std::map<Answer, QString>& labels)
{
    return Prompts().Ask({.text = text, .buttons = buttons, .icon = MessageIcon::Question, .labels = labels});
}

std::optional<Answer> MessageBoxCheck(const QString& text, Buttons buttons, const QString& valueName)
{
    // The stored flag means "show", and a missing one counts as true, so a new question is asked
    // until the user ticks the box.
    bool suppressed = !CSettings::GetFlag(SettingsSection, valueName, true);
    if (suppressed)
        return std::nullopt;
    const Answer answer = Prompts().Ask(
        {.text = text, .buttons = buttons, .icon = MessageIcon::Question, .dontShowAgain = &suppressed});
    // It was false before the question, so true here means that Ask set it through the pointer.
    if (suppressed)
        CSettings::WriteFlag(SettingsSection, valueName, false);
    return answer;
}

bool BrowseForFolder(const QString& title, QString& folder)
{
    const std::optional<QString> chosen = Prompts().ChooseFolder(title, folder);
    if (chosen)
        folder = *chosen;
    return chosen.has_value();
}
