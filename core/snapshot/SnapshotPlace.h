#pragma once

#include "core/math/BigPoint.h"

/// The part of a snapshot that says where it lies. Unlike a CBigNum's, its assignment carries the precision
/// along, so all three numbers always have the precision that GetMathPrec tells. One thread at a time.
class CSnapshotPlace {
public:
    CSnapshotPlace() = default;
    CSnapshotPlace(const CSnapshotPlace&) = default;
    CSnapshotPlace& operator=(const CSnapshotPlace& source);
    bool operator==(const CSnapshotPlace&) const = default;

    CBigPoint center;
    CBigNum zoom;  ///< The image's height spans 3 / zoom units of the plane.

    /// The decimal exponent of the deepest and of the widest zoom. The numbers in general may go further,
    /// which leaves X and Y room for every position that such a zoom can reach, at any precision.
    static constexpr int64_t MaxZoomExponent = 5'000'000'000'000'000'000;
    /// Whether a place can be written and read back.
    static bool IsInRange(const CBigPoint& center, const CBigNum& zoom)
    {
        return center.x.IsInRange() && center.y.IsInRange() && zoom.IsInRange(MaxZoomExponent);
    }
    bool IsInRange() const { return IsInRange(center, zoom); }

    int GetMathPrec() const { return m_mathPrec; }
    /// Rounds the centre and the zoom to that many bits, which must lie within CSnapshot::MathPrecLimits.
    void SetMathPrec(int bits);

private:
    int m_mathPrec = static_cast<int>(CBigNum::GetDefaultPrecision());
};
