#pragma once

class QWidget;

/// The window that a new box belongs over: the modal or active one, else the main window, if there is one.
/// UI thread only.
QWidget* FindDialogOwner();
