/*
 * Maps a range of values to slider positions and back: with base 100 over 0 to 99, value 9 is at
 * 0.5. The base must not be 1.
 */
#include "docview/color/LogScale.h"

#include <algorithm>
#include <cmath>

double ValToLogPos(double value, double base, double lo, double hi)
{
    if (hi <= lo)
        return 0;
    const double unit = (hi - lo) / (base - 1);
    return std::log2((std::clamp(value, lo, hi) - lo) / unit + 1) / std::log2(base);
}

double LogPosToVal(double pos, double base, double lo, double hi)
{
    return lo + (std::pow(base, pos) - 1) * (hi - lo) / (base - 1);
}
