#pragma once

#include <chrono>

/// A stopwatch that starts when it is made. Setting the system's clock does not disturb it. Any thread.
class CBenchmark {
public:
    void Reset() { m_start = Clock::now(); }
    /// In seconds.
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start = Clock::now();
};
