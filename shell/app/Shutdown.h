#pragma once

#include <QObject>

#include <chrono>

class QWidget;

/// Answers a UWM_SHUTDOWNREQUEST that is posted to the main window: warns, closes the window, and switches
/// the machine off once everything is saved. UI thread only.
class CShutdown : public QObject {
    Q_OBJECT

public:
    void Watch(QWidget& mainWindow);
    void SetWarningTime(std::chrono::milliseconds time) { m_warningTime = time; }

    /// The last thing that the program does. Nothing happens unless a countdown ran out and closed the
    /// window.
    void PowerOffIfArmed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShutdownCountdown(QWidget& mainWindow);
    bool WarningCountdown(QWidget& mainWindow) const;
    static bool Succeeded(int error);

    std::chrono::milliseconds m_warningTime = std::chrono::seconds(10);
    bool m_shutdownOnExit = false;
};
