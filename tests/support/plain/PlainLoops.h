// Escape times the obvious way, one sample at a time: what the kernels are tested and timed against.
#pragma once

#include "core/engine/RenderInfo.h"
#include "core/math/BigRect.h"

#include <vector>

/// A view of the plane, and how to render it.
struct PlainScene {
    FracType type = FracType::Mandelbrot;
    uint8_t exponent = 2;
    const char* x = "0";
    const char* y = "0";
    const char* zoom = "1";
    int width = 64;
    int height = 48;
    int limit = 100;
    bool deep = false;

    static constexpr unsigned Precision = 256;

    RENDER_INFO Request(uint32_t* escTimes, int renderId = 0) const
    {
        return {escTimes, type, width, height, renderId, limit, deep, exponent};
    }

    CBigRect Bounds() const
    {
        const auto number = [](const char* text) {
            CBigNum value(0.0, Precision);
            value.FromString(text);
            return value;
        };
        const CBigNum halfHeight = number("1.5") / number(zoom);
        const CBigNum halfWidth = halfHeight * static_cast<unsigned>(width) / static_cast<unsigned>(height);
        return {number(x) - halfWidth, number(y) - halfHeight, number(x) + halfWidth, number(y) + halfHeight};
    }
};

/// The counts of the rows 0, rowStep, ..., one row after the other. `vectors` chooses the sample grid.
std::vector<uint32_t> PlainCounts(const PlainScene& scene, bool vectors = true, int rowStep = 1);
