#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

/// Shows the progress of a loop on the UI thread, and keeps the user out of the other windows while it
/// exists. The loop calls SetPos, which lets events through, until it is done or IsCanceled. The caption is
/// the window title.
class CProgressDlg : public QDialog {
    Q_OBJECT

public:
    explicit CProgressDlg(QWidget* parent = nullptr);

    void SetWarning(const QString& text);  ///< Adds a warning icon and the text above the bar.
    void ShowPercent(bool show);
    void AllowCancel(bool allow);  ///< Without the button, Esc and the close box do nothing either.

    void Create();  ///< Shows it.
    void SetRange(qint64 lower, qint64 upper);
    void SetPos(qint64 pos);
    /// Handles the events that are waiting. When there are none it waits for one, but not beyond the limit.
    void PumpMessages(int waitMilliseconds = 0);
    bool IsCanceled() const { return m_canceled; }

    void reject() override;

private:
    QProgressBar* m_bar;
    QLabel* m_percent;
    QPushButton* m_cancel;
    qint64 m_lower = 0;
    qint64 m_upper = 100;
    bool m_canceled = false;
};
