// Special kinds of message box, and the folder chooser. All go through Prompts(). UI thread only.
#pragma once

#include "platform/Prompts.h"

#include <QString>

#include <map>
#include <optional>

/// Returns at once and leaves the box open. Tabs in the text line up in columns.
void ModelessMessageBox(const QString& text, const QString& caption = {},
                        MessageIcon icon = MessageIcon::Warning);

Answer MsgBoxWithButtonText(const QString& text, Buttons buttons, const std::map<Answer, QString>& labels);

/// A question with a "don't show again" box, whose tick sets the setting `valueName` to 0. Empty when it was
/// not shown.
std::optional<Answer> MessageBoxCheck(const QString& text, Buttons buttons, const QString& valueName);

/// Starts in `folder`, and changes it only when the user chose one.
bool BrowseForFolder(const QString& title, QString& folder);
