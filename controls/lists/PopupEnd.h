#pragma once

#include <QKeyEvent>

#include <optional>

/// How the user left a popup editor. All but Cancel keep what was entered.
enum class PopupEnd { Commit, NextRow, PreviousRow, Cancel };

/// The end that Tab or Shift+Tab asks for; nothing for other keys.
inline std::optional<PopupEnd> PopupEndOfTab(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab)
        return {};
    const bool back = event.key() == Qt::Key_Backtab || event.modifiers() & Qt::ShiftModifier;
    return back ? PopupEnd::PreviousRow : PopupEnd::NextRow;
}
