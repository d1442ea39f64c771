#pragma once

#include <QSize>

#include <cstdint>
#include <vector>

enum class LevelsScaling { Linear, Log10 };  ///< The numbers are stored in the settings.

/// How many samples have each escape time. One thread at a time.
struct Histogram {
    int bucketCount = 0;           ///< The quality; 0 for an empty histogram.
    std::vector<uint32_t> counts;  ///< May end early: the other buckets are 0.
    uint32_t maxCount = 0;

    /// The height of each column of pixels in a drawing of that size.
    std::vector<int> GetColumnHeights(QSize size, LevelsScaling scaling) const;
};

/// The first of 1, 2, 5, 10, 20... buckets that is at least `spacing` pixels wide. All three are positive.
int64_t AxisStep(int bucketCount, int width, int spacing);
