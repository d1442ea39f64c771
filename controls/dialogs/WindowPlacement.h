// Where a window was, kept in the settings under its name plus "WP". UI thread only.
#pragma once

#include <QFlags>
#include <QString>

class QWidget;

enum class ShowState { None = 0, Normal = 1, Minimized = 2, Maximized = 3 };

enum class LoadWndFlag { NoMinimize = 1, NoMaximize = 2, KeepSize = 4 };
using LoadWndFlags = QFlags<LoadWndFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(LoadWndFlags)

void SaveWnd(const QString& section, const QWidget& window, const QString& name);

/// Gives the window its saved place and state, without showing it. None, and the window is left alone, when
/// nothing sound was saved.
ShowState LoadWnd(const QString& section, QWidget& window, const QString& name, LoadWndFlags flags = {});

ShowState GetWndShow(const QString& section, const QString& name);

enum class OnScreen { TitleBar, Frame };

/// Moves a top-level window into the nearest screen, unless the start of its title bar is on one, or with
/// OnScreen::Frame, unless all of its frame is. True when it moved.
bool PullOnScreen(QWidget& window, OnScreen reach = OnScreen::TitleBar);

/// For a window that is being shown. Some window managers keep a window above its owner only if the owner was
/// on the screen first, so one that got ahead of its owner at start-up is shown anew.
void KeepAboveOwner(QWidget& window);

void ShowWithoutActivating(QWidget& window);
