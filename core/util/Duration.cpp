/*
 * Rounds seconds and formats them for display.
 */
#include "core/util/Duration.h"

#include "platform/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>

int RoundToCount(double value)
{
    // NaN fails the comparison and gives 0; the cap keeps the cast within int.
    return value > 0 ? static_cast<int>(std::lrint(std::min<double>(value, INT_MAX))) : 0;
}

QString FormatDuration(double seconds)
{
    const int whole = RoundToCount(seconds);
    return FormatText("%d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}
