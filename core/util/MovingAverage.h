#pragma once

#include <cstddef>
#include <vector>

/// Averages the last few samples, for the "remaining time" displays. One thread at a time.
class CMovingAverage {
public:
    explicit CMovingAverage(int capacity);

    void Reset();
    void Add(float sample);
    float Average() const;  ///< 0 until the first sample.

private:
    std::vector<float> m_values;
    size_t m_added = 0;
};
