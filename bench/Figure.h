// A figure is the ratio of two times that are taken in the same run, so it says much the same on a fast
// machine and on a slow or busy one. Any file of this folder may add some:
//
//     const CFigure Copy("copy/rows", "times a memcpy", AtMost(2), [] {
//         return CpuSeconds(CopyRows) / CpuSeconds(CopyAll);
//     });
#pragma once

#include "core/util/Limits.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

/// A figure that misses its goal is marked, but does not fail the run.
using Goal = Limits<double>;

constexpr Goal AtLeast(double ratio)
{
    return {ratio, std::numeric_limits<double>::infinity()};
}

constexpr Goal AtMost(double ratio)
{
    return {0, ratio};
}

inline constexpr Goal NoGoal = AtLeast(0);

/// Thrown by a figure that this machine cannot take.
struct CSkipFigure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Registers a figure. `measure` runs on the main thread, which has an application object.
class CFigure {
public:
    CFigure(const std::string& name, std::string unit, Goal goal, std::function<double()> measure);

    static bool HasAnyFailed();
};

/// Ends the figure, and fails the run, unless the work gave the right result.
void Require(bool condition, const char* problem);

// The shortest of some runs: by the calling thread's processor time, or by the clock for work on others.
double CpuSeconds(const std::function<void()>& work, int runs = 3);
double WallSeconds(const std::function<void()>& work, int runs = 3);
