#include "perform/record/RecordLeg.h"

#include <cmath>

namespace {

CBigPoint WithPrecision(const CBigPoint& point, unsigned precision)
{
    return {{point.x, precision}, {point.y, precision}};
}

}  // namespace

CRecordLeg::CRecordLeg(int firstFrame, int steps, const CSnapshotPlace& start, const CSnapshotPlace& end,
                       unsigned precision)
    : m_firstFrame(firstFrame)
    , m_steps(steps)
    , m_precision(precision)
    , m_start(WithPrecision(start.center, precision))
    , m_end(WithPrecision(end.center, precision))
    , m_step(m_start)
    , m_zoomStart(start.zoom, precision)
    , m_zoomEnd(end.zoom, precision)
    , m_zoomRatio(m_zoomStart)
{
    CalcSteps();
}

void CRecordLeg::CalcSteps()
{
    m_step = (m_end - m_start) / CBigNum(m_steps, m_precision);
    m_zoomFactor = std::pow((m_zoomEnd / m_zoomStart).ToDouble(), 1.0 / m_steps);
    m_zoomRatio = m_zoomStart / m_zoomEnd;
    m_zoomOut = m_zoomRatio > 1.0;
}

void CRecordLeg::MoveToFrame(int frame, CSnapshotPlace& place) const
{
    const auto step = static_cast<unsigned>(frame - m_firstFrame);
    // The powers of a double would miss the end by a hair.
    if (step == m_steps) {
        place.center = m_end;
        place.zoom = m_zoomEnd;
        return;
    }

    CBigNum growth(std::pow(m_zoomFactor, step), m_precision);
    place.zoom = m_zoomStart * growth;

    // A straight run would lose the deeper point from sight, so the centre is drawn to it as the zoom grows.
    if (m_zoomOut)
        growth = growth * m_zoomRatio;
    const CBigPoint linear = m_start + m_step * CBigNum(step, m_precision);
    const CBigPoint& pivot = m_zoomOut ? m_start : m_end;
    place.center = linear + (pivot - linear) * ((growth - 1u) / growth);
}
