#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// Calls a function at a steady frequency on a thread of its own. The ticks keep to a grid of whole periods
/// from the last change, however long each takes. Controlled by one thread; the callback must be short.
class CTimerThread {
    Q_DISABLE_COPY_MOVE(CTimerThread)

public:
    CTimerThread() = default;
    ~CTimerThread() { Destroy(); }

    /// Starts the thread, paused and at 1 Hz. False when there is one already, or none can be had.
    bool Create(std::function<void()> callback);
    /// Waits for the thread to end. False when there is none.
    bool Destroy();

    /// Running starts with a tick at once.
    void Run(bool run);
    /// A change by half or more, or a forced one, ticks at once; a smaller one waits for the next tick.
    /// At 0 Hz there are no further ticks.
    void SetFrequency(double hz, bool force = false);

private:
    enum class State { Paused, Running, Quit };

    struct Request {
        State state = State::Paused;
        double frequency = 1;
        double previousFrequency = 0;
        bool changed = false;  ///< The grid starts over at the next tick.
        bool wake = false;
    };

    void SetState(State state);
    void Main(const std::function<void()>& callback);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    Request m_request;  ///< Guarded by m_mutex.
    std::jthread m_thread;
};
