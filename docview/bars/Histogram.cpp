/*
 * Turns bucket counts into the heights of pixel columns, and finds round steps for the axis.
 */
#include "docview/bars/Histogram.h"

#include <algorithm>
#include <cmath>

std::vector<int> Histogram::GetColumnHeights(QSize size, LevelsScaling scaling) const
{
    if (bucketCount == 0 || size.isEmpty())
        return {};

    const int width = size.width();
    const double bucketWidth = double(width) / bucketCount;
    std::vector<uint32_t> tallest(width);
    for (size_t bucket = 0; bucket < counts.size(); ++bucket) {
        if (counts[bucket] == 0)
            continue;
        // Three buckets on 10 pixels cover columns 0-2, 3-6 and 7-9. When there are more buckets
        // than pixels, each still gets one column, and the tallest one there wins.
        const int left = std::min(int(std::lround(double(bucket) * bucketWidth)), width - 1);
        const int right = std::clamp(int(std::lround(double(bucket + 1) * bucketWidth)), left + 1, width);
        for (int x = left; x < right; ++x)
            tallest[x] = std::max(tallest[x], counts[bucket]);
    }

    const auto scale = [scaling](double count) {
        // Adding 1 makes a count of 1 scale to 0.30 instead of 0.
        return scaling == LevelsScaling::Log10 ? std::log10(count + 1) : count;
    };
    std::vector<int> heights(width);
    std::ranges::transform(tallest, heights.begin(), [&](uint32_t count) {
        // The test for 0 also avoids 0 / 0 when there are no samples.
        return count == 0 ? 0 : int(std::lround(scale(count) / scale(maxCount) * size.height()));
    });
    return heights;
}

int64_t AxisStep(int bucketCount, int width, int spacing)
{
    for (int64_t decade = 1;; decade *= 10) {
        for (const int digit : {1, 2, 5}) {
            // For 1000 buckets on 400 pixels and a spacing of 32, the product must reach 32000: 50
            // gives 20000, so the step is 100 with 40000.
            if (digit * decade * width >= int64_t{spacing} * bucketCount)
                return digit * decade;
        }
    }
}
