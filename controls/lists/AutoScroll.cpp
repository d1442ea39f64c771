/*
 * Moves the vertical scroll bar by a signed speed at each tick of a timer, which runs only while
 * that speed is not zero.
 */
#include "controls/lists/AutoScroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int TickMilliseconds = 50;

}  // namespace

CAutoScroll::CAutoScroll(QAbstractScrollArea* area)
    : QObject(area)
    , m_area(area)
{
    m_timer.setInterval(TickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CAutoScroll::Tick);
}

void CAutoScroll::Follow(int y, int band)
{
    const int height = m_area->viewport()->height();
    band = std::min(band, height / 2);
    // With a height of 200 and a band of 30, y = 190 gives 190 - 170 = 20, y = 10 gives -20, and
    // 30 to 170 give 0.
    SetSpeed(y - std::clamp(y, band, height - band));
}

void CAutoScroll::SetSpeed(int pixelsPerTick)
{
    m_speed = pixelsPerTick;
    if (m_speed == 0)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void CAutoScroll::Tick()
{
    QScrollBar* bar = m_area->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + m_speed);
    // The bar keeps its value within its range, so no change means the end.
    if (bar->value() == before)
        Stop();
    else
        emit Scrolled();
}
