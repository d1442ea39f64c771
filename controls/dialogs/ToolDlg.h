#pragma once

#include "controls/dialogs/PersistDlg.h"

/// A modeless tool window. Closing it, or Esc, only hides it, and it offers its keys to the main window. Its
/// parent is the main window. UI thread only.
class CToolDlg : public CPersistDlg {
    Q_OBJECT

public:
    explicit CToolDlg(const QString& placementName, QWidget* parent = nullptr);

    /// Shows or hides it without taking the focus from where it is.
    void ShowInactive(bool show);
    /// Shows or restores it, and gives it the focus.
    void Activate();
    /// The View menu's command: restores it when minimised, else hides or shows it.
    void Toggle();

    void setVisible(bool visible) override;

protected:
    /// Enter clicks the focused button, or else the one made the default, or else hides the window.
    void keyPressEvent(QKeyEvent* event) override;
};
