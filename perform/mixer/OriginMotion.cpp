/*
 * Computes where a channel's window stands on its image, one frame at a time. Ping-pong and
 * Lissajous motion set the origin directly, while the drags and random jumps set a target that the
 * origin glides towards. Positions are kept as shares from 0 to 1 where they glide, so they
 * survive a change of range. A timer thread counts beats in an atomic, and the next step compares
 * that count with the last one it saw.
 */
#include "perform/mixer/OriginMotion.h"

#include <QCursor>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double SecondsPerMinute = 60;
constexpr double MaxBeatsPerSecond = 1000;  // No frame rate could show more.

/// The pixel at that share of a length. Settings that overflow give the first one.
int ToPixel(double share, int length)
{
    // The comparison is false for NaN as well, which therefore gives 0. With a length of 101, a
    // share of 0.5 gives pixel 50 and 1 gives pixel 100, the last.
    return share > 0 ? int(std::nearbyint(std::min(share, 1.0) * (length - 1))) : 0;
}

void Bounce(int& position, int& direction, int speed, int length)
{
    // Summed in 64 bits, so no speed can overflow it. With a length of 10, going from 8 by 5 gives
    // 13, which is reflected to 20 - 13 - 1 = 6 and turns the direction round.
    int64_t next = position + int64_t{speed} * direction;
    if (next < 0 || next >= length) {
        next = next < 0 ? -next : 2 * int64_t{length} - next - 1;
        direction = -direction;
    }
    // A speed greater than the length can overshoot even after the reflection. The length must be
    // at least 1 for these limits to be in order.
    position = int(std::clamp<int64_t>(next, 0, length - 1));
}

}  // namespace

COriginMotion::COriginMotion(const tagMIXER_CHAN_INFO& info)
    : m_info(info)
{
}

void COriginMotion::Step(QSize range, QSize cursorRange)
{
    switch (m_info.orgMotion) {
    case OrgMotion::None:
        m_origin = {};
        return;
    case OrgMotion::PingPong:
        return StepPingPong(range);
    case OrgMotion::Lissajous:
        return StepLissajous(range);
    case OrgMotion::CursorDrag:
        FollowCursor(cursorRange);
        break;
    case OrgMotion::RandomJump:
        FollowBeat();
        break;
    case OrgMotion::MidiDrag:
        // The target comes from SetTargetX and SetTargetY between steps.
        break;
    }
    Glide(range);
}

void COriginMotion::SetTargetX(double x)
{
    m_target.setX(x > 0 ? std::min(x, 1.0) : 0);
}

void COriginMotion::SetTargetY(double y)
{
    m_target.setY(y > 0 ? std::min(y, 1.0) : 0);
}

void COriginMotion::StepPingPong(QSize range)
{
    // Each axis has its own direction, so hitting one edge leaves the other axis moving on.
    Bounce(m_origin.rx(), m_pongDirection.rx(), m_info.pongSpeed, range.width());
    Bounce(m_origin.ry(), m_pongDirection.ry(), m_info.pongSpeed, range.height());
}

void COriginMotion::StepLissajous(QSize range)
{
    // The phase shifts x alone. At time 0 a phase of 0.5 gives sin(pi/2) = 1, so x is at the last
    // pixel while y is in the middle.
    const double x = std::sin(m_info.lissaXFreq * m_lissaTime + m_info.lissaPhase * std::numbers::pi);
    const double y = std::sin(m_info.lissaYFreq * m_lissaTime);
    m_lissaTime += m_info.lissaSpeed;
    m_origin = {ToPixel((x + 1) / 2, range.width()), ToPixel((y + 1) / 2, range.height())};
}

void COriginMotion::FollowCursor(QSize cursorRange)
{
    const QPoint cursor = QCursor::pos();
    // Adds the cursor's movement rather than taking its position. As the sum is clamped, moving
    // back from beyond an edge takes effect at once.
    m_drag += cursor - std::exchange(m_lastCursor, cursor);
    m_drag = {std::clamp(m_drag.x(), 0, cursorRange.width()),
              std::clamp(m_drag.y(), 0, cursorRange.height())};
    // Both sides of the cursor range must be above zero, since they divide here.
    m_target = {double(m_drag.x()) / cursorRange.width(), double(m_drag.y()) / cursorRange.height()};
}

void COriginMotion::FollowBeat()
{
    // The count is read once, because the thread may raise it meanwhile. Several beats within one
    // frame make a single jump.
    if (const unsigned beats = m_beats; std::exchange(m_seenBeats, beats) != beats) {
        QRandomGenerator& random = *QRandomGenerator::global();
        m_target = {random.generateDouble(), random.generateDouble()};
    }
}

void COriginMotion::Glide(QSize range)
{
    // With a damping of 0.19, a glide from 0 to 1 passes 0.19 and then 0.3439. The clamp prevents
    // overshooting the target.
    m_current -= (m_current - m_target) * std::clamp(m_info.damping, 0.0, 1.0);
    m_origin = {ToPixel(m_current.x(), range.width()), ToPixel(m_current.y(), range.height())};
}

bool COriginMotion::UpdateTempo(bool live)
{
    return EnableTempo(live && m_info.orgMotion == OrgMotion::RandomJump && m_info.tempo > 0);
}

bool COriginMotion::EnableTempo(bool on)
{
    if (!on) {
        m_tempoThread.Destroy();
        m_beatsPerSecond.reset();
        return true;
    }
    if (!m_beatsPerSecond) {
        // On failure m_beatsPerSecond stays empty, which is what makes the next call try again.
        if (!m_tempoThread.Create([this] { m_beats++; }))
            return false;
        m_tempoThread.Run(true);
    }
    const double rate = std::min(m_info.tempo / SecondsPerMinute, MaxBeatsPerSecond);
    // An empty optional differs from any rate, so a new thread always gets its frequency; later
    // calls set it just when the tempo has changed. A tempo of 120 gives 2 beats per second.
    if (std::exchange(m_beatsPerSecond, rate) != rate)
        m_tempoThread.SetFrequency(rate, true);
    return true;
}
