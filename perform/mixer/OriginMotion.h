#pragma once

#include "core/util/TimerThread.h"
#include "perform/mixer/MixerInfo.h"

#include <QPointF>
#include <QSize>

#include <atomic>
#include <optional>

/// Moves one channel's mirrored window over its image. UI thread only; its own thread just counts the beats.
class COriginMotion {
public:
    /// The settings must outlive it; it follows them from step to step.
    explicit COriginMotion(const tagMIXER_CHAN_INFO& info);

    /// One frame, which leaves the origin within `range`. The cursor crosses that range in `cursorRange`.
    void Step(QSize range, QSize cursorRange);
    QPoint GetOrigin() const { return m_origin; }

    // Where a MIDI drag is heading, from 0 to 1.
    void SetTargetX(double x);
    void SetTargetY(double y);

    /// Runs the beat of random jumps while the output is live, and keeps it at the settings' tempo. False
    /// when its thread cannot be started; the next update tries again.
    bool UpdateTempo(bool live);

private:
    void StepPingPong(QSize range);
    void StepLissajous(QSize range);
    void FollowCursor(QSize cursorRange);
    void FollowBeat();
    void Glide(QSize range);
    bool EnableTempo(bool on);

    const tagMIXER_CHAN_INFO& m_info;
    QPoint m_origin;
    QPoint m_pongDirection{1, 1};
    QPoint m_drag;
    QPoint m_lastCursor;
    QPointF m_current;
    QPointF m_target;
    double m_lissaTime = 0;

    std::atomic<unsigned> m_beats = 0;
    unsigned m_seenBeats = 0;
    std::optional<double> m_beatsPerSecond;  ///< While the thread runs.
    CTimerThread m_tempoThread;
};
