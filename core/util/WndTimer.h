#pragma once

#include <QTimer>

#include <functional>

/// A periodic timer that can be told its state over and over without being restarted by it. UI thread only.
class CWndTimer {
public:
    /// Stops a running timer, and from now on calls `onTimer` every `periodMs` while it runs.
    void Create(int periodMs, bool start, std::function<void()> onTimer);
    void Destroy() { Run(false); }

    void Run(bool run);
    bool IsRunning() const { return m_timer.isActive(); }

    /// A running timer starts over when the period is a new one.
    void SetPeriod(int periodMs);
    int GetPeriod() const { return m_timer.interval(); }

private:
    QTimer m_timer;
    QMetaObject::Connection m_connection;
};
