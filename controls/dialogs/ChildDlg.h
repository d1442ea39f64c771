#pragma once

#include <QWidget>

/// The contents of a docking bar. Enter and Esc do nothing in it, it cannot be closed, and it offers its keys
/// to the main window. UI thread only.
class CChildDlg : public QWidget {
    Q_OBJECT

public:
    explicit CChildDlg(QWidget* parent = nullptr);

    /// Controls that were disabled one by one stay so when the whole is enabled again.
    void EnableControls(bool enable) { setEnabled(enable); }

protected:
    void closeEvent(QCloseEvent* event) override;
};
