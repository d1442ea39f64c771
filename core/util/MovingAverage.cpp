#include "core/util/MovingAverage.h"

#include <algorithm>
#include <numeric>

CMovingAverage::CMovingAverage(int capacity)
    : m_values(capacity)
{
}

void CMovingAverage::Reset()
{
    std::ranges::fill(m_values, 0.0f);
    m_added = 0;
}

void CMovingAverage::Add(float sample)
{
    m_values[m_added++ % m_values.size()] = sample;
}

float CMovingAverage::Average() const
{
    // Summed anew each time: a running sum would keep the rounding error of a large sample long gone.
    const double sum = std::accumulate(m_values.begin(), m_values.end(), 0.0);
    return m_added > 0 ? static_cast<float>(sum / static_cast<double>(std::min(m_added, m_values.size())))
                       : 0;
}
