/*
 * Runs the callback on a worker thread that sleeps on a condition variable between ticks. The
 * controlling thread writes its wishes into m_request under the mutex, and the worker reads them
 * when its wait ends. Create resets the request, so a state or frequency set before it is lost.
 */
#include "core/util/TimerThread.h"

#include "core/util/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <utility>

namespace {

// Keeps the wait for the tick of a tiny frequency within the clock's range.
constexpr std::chrono::duration<double> LongestWait = std::chrono::years(1);

}  // namespace

bool CTimerThread::Create(std::function<void()> callback)
{
    if (m_thread.joinable() || !callback)
        return false;
    m_request = {};
    try {
        m_thread = std::jthread([this, callback = std::move(callback)] { Main(callback); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool CTimerThread::Destroy()
{
    if (!m_thread.joinable())
        return false;
    SetState(State::Quit);
    m_thread.join();
    return true;
}

void CTimerThread::Run(bool run)
{
    SetState(run ? State::Running : State::Paused);
}

void CTimerThread::SetFrequency(double hz, bool force)
{
    const std::lock_guard lock(m_mutex);
    const double previous = std::exchange(m_request.previousFrequency, hz);
    m_request.frequency = hz;
    m_request.changed = true;
    // From 10 Hz, a change to 15 or 5 wakes the worker at once, while 12 is taken up at the next
    // tick.
    if (force || std::abs(previous - hz) >= previous / 2) {
        m_request.wake = true;
        m_wake.notify_one();
    }
}

void CTimerThread::SetState(State state)
{
    const std::lock_guard lock(m_mutex);
    m_request.state = state;
    m_request.changed = true;
    m_request.wake = true;
    m_wake.notify_one();
}

void CTimerThread::Main(const std::function<void()>& callback)
{
    CBenchmark grid;
    double period = 0;
    int64_t ticks = 0;
    // Clearing the flag as it is read makes a request end one wait only, and a spurious wake-up
    // goes back to waiting.
    const auto woken = [this] { return std::exchange(m_request.wake, false); };

    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_request.state == State::Running && period > 0) {
            // Counted from the start of the grid, so a late tick shortens the next wait: at 10 Hz,
            // tick 3 is due at 0.3 s, and after 0.25 s the wait is 0.05 s.
            const std::chrono::duration<double> due(period * ++ticks - grid.Elapsed());
            m_wake.wait_for(lock, std::min(due, LongestWait), woken);
        } else {
            m_wake.wait(lock, woken);
        }

        if (m_request.state == State::Quit)
            return;
        if (m_request.state == State::Paused)
            continue;
        if (std::exchange(m_request.changed, false)) {
            period = m_request.frequency > 0 ? 1 / m_request.frequency : 0;
            ticks = 0;
            grid.Reset();
        }
        // Unlocked, so that the controlling thread can change the request without waiting for the
        // callback.
        lock.unlock();
        callback();
        lock.lock();
    }
}
