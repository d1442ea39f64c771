#pragma once

#include "core/math/BigNum.h"

/// A point of the complex plane, or a size in it. Operators work on each part by itself, under CBigNum's
/// rules for precision and threads.
struct CBigPoint {
    CBigNum x;
    CBigNum y;

    CBigPoint operator+(const CBigPoint& other) const { return {x + other.x, y + other.y}; }
    CBigPoint operator-(const CBigPoint& other) const { return {x - other.x, y - other.y}; }
    CBigPoint operator*(const CBigPoint& other) const { return {x * other.x, y * other.y}; }
    CBigPoint operator/(const CBigPoint& other) const { return {x / other.x, y / other.y}; }
    CBigPoint operator*(const CBigNum& factor) const { return {x * factor, y * factor}; }
    CBigPoint operator/(const CBigNum& divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const CBigPoint&) const = default;

    void SetPrecision(unsigned bits)
    {
        x.SetPrecision(bits);
        y.SetPrecision(bits);
    }

    void Serialize(CArchive& archive)
    {
        x.Serialize(archive);
        y.Serialize(archive);
    }
};
