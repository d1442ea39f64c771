#pragma once

class QWidget;

/// The window that a new box belongs over: the modal or active one, else the main window, if there is one.
/// UI thread only.
QWidget* FindDialogOwner();

/// From now on, a box that opens while no window is active, as happens right after a dialog closes and before
/// the window manager hands the keyboard back, belongs over the window that was active last, or over the
/// nearest of its owners that is still shown. Needs the application object.
void FollowActiveWindows();
