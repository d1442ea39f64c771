/*
 * Wraps a QTimer so that repeating the same state or period does not disturb its rhythm.
 */
#include "core/util/WndTimer.h"

void CWndTimer::Create(int periodMs, bool start, std::function<void()> onTimer)
{
    Destroy();
    // Without this, a second Create would leave the earlier function connected, and both would run
    // on each timeout.
    QObject::disconnect(m_connection);
    m_connection = QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTimer));
    m_timer.setTimerType(Qt::PreciseTimer);  // The default may be 5% off, which shows in an animation.
    SetPeriod(periodMs);
    Run(start);
}

void CWndTimer::Run(bool run)
{
    if (!run)
        m_timer.stop();
    else if (!IsRunning())
        m_timer.start();
}

void CWndTimer::SetPeriod(int periodMs)
{
    if (periodMs != GetPeriod())
        m_timer.setInterval(periodMs);
}
