// Which of the keys that are pressed in a widget are offered to the main window's commands. UI thread only.
#pragma once

class QKeyEvent;
class QWidget;

/// In all of them a text field keeps the keys that it edits with.
enum class KeyRouting {
    None,        ///< The default for windows other than the main window and its bars.
    ToolDialog,  ///< Function keys, letters, and keys with Ctrl or Shift. Keys with Alt stay in the dialog.
    BarDialog,   ///< The same, and keys with Alt too.
    TypeAhead,   ///< All but the characters typed, with or without Shift, with which a list is searched.
    All,         ///< The default in the main window and its bars.
};

/// Holds for the widget and all within it, up to the next widget that has a routing of its own.
void SetKeyRouting(QWidget& widget, KeyRouting routing);

/// The routing for keys pressed in `focus`. Always None in modal windows and in menus.
KeyRouting GetKeyRouting(const QWidget& focus, const QWidget& mainWindow);

bool IsKeyOffered(const QKeyEvent& event, const QWidget& focus, KeyRouting routing);
