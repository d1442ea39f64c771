// A logarithmic slider scale from `lo` to `hi`; the larger the base, the more room the low values get.
// Any thread.
#pragma once

/// From 0 to 1. A value outside the range gives the nearer end, an empty range 0.
double ValToLogPos(double value, double base, double lo, double hi);
double LogPosToVal(double pos, double base, double lo, double hi);
