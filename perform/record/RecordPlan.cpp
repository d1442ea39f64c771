/*
 * Checks a movie's settings and divides its frames among legs, by how far the zoom travels in
 * each. The constructor does all the planning: CheckSettings must pass first, since PlanLegs and
 * the colour offset count on a positive frame count and rate. MoveToFrame then only looks up the
 * leg of a frame and lets it compute the place.
 */
#include "perform/record/RecordPlan.h"

#include "core/util/Duration.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace {

constexpr int MinLegFrames = 2;

struct LegSpan {
    int64_t firstFrame;
    int64_t steps;
    size_t startPoint;
    size_t endPoint;
};

// A gap that earns too few frames is no leg of its own, but the beginning of the next one.
std::vector<LegSpan> ShareFrames(const std::vector<double>& weights, int frameCount)
{
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<LegSpan> spans;
    int64_t firstFrame = 0;
    size_t startPoint = 0;
    // Weights 3 and 1 with 100 frames give spans of 75 frames from frame 0 and 25 from frame 75. A
    // total of zero yields no spans and so avoids the division.
    for (size_t gap = 0; total > 0 && gap < weights.size(); ++gap) {
        const int frames = RoundToCount(weights[gap] / total * frameCount);
        if (frames >= MinLegFrames) {
            spans.push_back({firstFrame, frames, startPoint, gap + 1});
            firstFrame += frames;
            startPoint = gap + 1;
        }
    }
    return spans;
}

}  // namespace

CRecordPlan::CRecordPlan(CRecordInfo info)
    : m_info(std::move(info))
{
    CheckSettings();
    PlanLegs();
}

void CRecordPlan::CheckSettings() const
{
    if (m_info.frameCount <= 0)
        throw CException(tr("Invalid record duration."));
    if (!m_info.HasValidRange())
        throw CException(tr("Invalid frame range."));
    if (!std::isfinite(m_info.frameRate) || m_info.frameRate <= 0)
        throw CException(tr("Invalid frame rate."));
    // The offset grows evenly with the frame, so a finite value at the frame count covers the
    // frames before it. Without points there is no first point to take the offset from.
    if (m_info.colorCycling && !m_info.points.empty() &&
        !std::isfinite(GetUnwrappedColorOffset(m_info.frameCount)))
        throw CException(tr("Invalid color cycling rate."));
}

double CRecordPlan::GetZoomDistance(const CSnapshot& from, const CSnapshot& to)
{
    const CBigNum ratio = to.zoom / from.zoom;
    // Checked while still a big number, as a double could no longer hold such a ratio.
    if (ratio > DBL_MAX || ratio < DBL_MIN)
        throw CException(tr("Zoom exceeds range of double."));
    return std::abs(std::log(ratio.ToDouble()));
}

void CRecordPlan::PlanLegs()
{
    const auto& points = m_info.points;
    std::vector<double> weights;
    for (size_t next = 1; next < points.size(); ++next)
        weights.push_back(GetZoomDistance(points[next - 1], points[next]));
    // Two points are one leg, also when it is a mere pan.
    if (weights.size() == 1)
        weights.front() = 1;

    std::vector<LegSpan> spans = ShareFrames(weights, m_info.frameCount);
    if (spans.empty())
        throw CException(tr("Not enough change in zoom."));

    // The other legs leave their end to the next one's first frame; this one ends on the movie's last.
    LegSpan& last = spans.back();
    // Gaps at the end that earned too few frames are taken in here. With 100 frames and a last leg
    // from frame 75, the steps are 100 - 75 - 1 = 24, which ends on frame 99.
    last.endPoint = points.size() - 1;
    last.steps = m_info.frameCount - last.firstFrame - 1;
    // Shares that were rounded up may leave the last leg no step.
    if (last.steps <= 0)
        throw CException(tr("Invalid record duration."));

    for (const auto& [firstFrame, steps, start, end] : spans) {
        GetZoomDistance(points[start], points[end]);  // Gaps that are in range may add up to more.
        m_legs.emplace_back(static_cast<int>(firstFrame), static_cast<int>(steps), points[start], points[end],
                            points.front().GetMathPrec());
    }
}

double CRecordPlan::GetUnwrappedColorOffset(int frame) const
{
    return m_info.points.front().colorOfs + frame * m_info.cycleRate / m_info.frameRate;
}

void CRecordPlan::MoveToFrame(int frame, CSnapshot& snapshot) const
{
    // The legs are sorted by first frame and the first begins at 0, so for a frame from 0 on there
    // is a leg before the bound.
    std::prev(std::ranges::upper_bound(m_legs, frame, {}, &CRecordLeg::GetFirstFrame))
        ->MoveToFrame(frame, snapshot);
    if (m_info.colorCycling) {
        const double offset = GetUnwrappedColorOffset(frame);
        // The remainder keeps the sign of the offset, so a negative one is raised by a turn: -0.25
        // becomes 0.75.
        snapshot.colorOfs = std::fmod(offset, 1) + (offset < 0 ? 1 : 0);
    }
}
