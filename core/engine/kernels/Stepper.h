// Between the bookkeeping of the double-precision kernel and its arithmetic, which is compiled once for
// each instruction set. Any thread.
#pragma once

#include "core/engine/RenderInfo.h"

#include <cstdint>

/// Unfinished orbits from one row, packed at the start of the arrays, and all equally far along.
struct Orbits {
    static constexpr int Capacity = 2048;
    /// A stepper works on whole groups of vectors, so it reads and writes up to this far past the last orbit.
    static constexpr int Padding = 32;
    static constexpr int Room = Capacity + Padding;

    alignas(64) double x[Room];
    alignas(64) double y[Room];
    alignas(64) double markX[Room];  ///< An earlier point of the orbit.
    alignas(64) double markY[Room];
    alignas(64) double cx[Room];
    alignas(64) int64_t steps[Room];  ///< How many steps of the last round the orbit survived.
    int sample[Room];                 ///< Its place in the row.
    int ended[Room];
    double cy;
    int count;
};

/// Takes orbits through a round of `length` steps. Each step tests the point first, and then moves it.
struct Stepper {
    /// Starts `count` orbits at the points (cx[i], cy); `cx` is padded. Writes x, y and steps.
    void (*begin)(Orbits& orbits, const double* cx, int length);
    /// Goes on from x and y. Lists in `ended`, in order, the orbits that did not survive or that are back
    /// at their mark, and returns their number.
    int (*advance)(Orbits& orbits, int length);
};

// The type and exponent must name a fractal, and the processor must have the instructions.
Stepper ChooseScalarStepper(FracType type, int exponent);
Stepper ChooseSSE2Stepper(FracType type, int exponent);
Stepper ChooseAVX2Stepper(FracType type, int exponent);
Stepper ChooseAVX512Stepper(FracType type, int exponent);
