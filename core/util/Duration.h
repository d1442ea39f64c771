// Lengths of time for display. Any thread.
#pragma once

#include <QString>

/// The nearest whole number within 0 and the largest int; 0 for what is not a number.
int RoundToCount(double value);

/// Hours, minutes and seconds, as in "2:03:04", rounded to the nearest second.
QString FormatDuration(double seconds);
