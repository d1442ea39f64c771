#pragma once

#include "core/snapshot/SnapshotPlace.h"

/// The part of a movie between two record points. One thread at a time.
class CRecordLeg {
public:
    /// A leg that reaches `end` after that many steps, one for each frame. The ratio of the two zooms must
    /// lie within the range of doubles.
    CRecordLeg(int firstFrame, int steps, const CSnapshotPlace& start, const CSnapshotPlace& end,
               unsigned precision);

    int GetFirstFrame() const { return m_firstFrame; }

    /// Sets the centre and the zoom to those of the frame; the place keeps its precision.
    void MoveToFrame(int frame, CSnapshotPlace& place) const;

private:
    void CalcSteps();

    int m_firstFrame;
    unsigned m_steps;
    unsigned m_precision;
    CBigPoint m_start;
    CBigPoint m_end;
    CBigPoint m_step;
    CBigNum m_zoomStart;
    CBigNum m_zoomEnd;
    CBigNum m_zoomRatio;      ///< Start over end.
    double m_zoomFactor = 1;  ///< From one frame to the next.
    bool m_zoomOut = false;
};
