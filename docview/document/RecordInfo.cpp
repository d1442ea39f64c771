/*
 * Stores the settings and then the points, in an order that loading repeats; storing pads a short
 * point list with fillers, and loading drops them again.
 */
#include "docview/document/RecordInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// The archive form always has a start point and an end point; fillers stand in for missing ones.
constexpr size_t MinStoredPoints = 2;

}  // namespace

void CRecordInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ExchangeSettings(ar);
        StorePoints(ar);
        return;
    }
    CRecordInfo loaded;
    loaded.ExchangeSettings(ar);
    // NaN or infinity in either rate fails the load here, before any points are read.
    ar.Check(std::isfinite(loaded.frameRate) && std::isfinite(loaded.cycleRate));
    loaded.LoadPoints(ar);
    *this = std::move(loaded);
}

void CRecordInfo::ExchangeSettings(CArchive& ar)
{
    ar.Exchange(duration, frameCount, rangeStart, rangeEnd, frameRate, bitCount, toBitmaps, colorCycling,
                cycleRate);
}

void CRecordInfo::StorePoints(CArchive& ar)
{
    // With one point, the count is 2 and one filler follows; loading skips it and ends with one
    // point again.
    ar.WriteCount(std::max(points.size(), MinStoredPoints));
    for (CSnapshot& point : points)
        point.Serialize(ar);
    for (size_t i = points.size(); i < MinStoredPoints; ++i)
        CSnapshot().Serialize(ar);
}

void CRecordInfo::LoadPoints(CArchive& ar)
{
    for (uint32_t count = ar.ReadCount(CSnapshot::MinArchiveSize); count > 0; --count) {
        CSnapshot point;
        point.Serialize(ar, CSnapshot::Filler::Allowed);
        if (!point.IsFiller())
            points.push_back(point);
    }
}
