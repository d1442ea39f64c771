#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that is made once, started many times and cancelled cooperatively. Its function is a loop:
///
///     while (WaitForStart())
///         DoWork();  // polls IsCancelled()
///
/// Create and Kill are the owner's; any thread may start and cancel. An owner whose members the function
/// uses kills the thread before they go.
class CWorkerThread {
    Q_DISABLE_COPY_MOVE(CWorkerThread)

public:
    /// The value is how much nicer the thread is than its creator.
    enum class Priority { Normal = 0, BelowNormal = 2, Lowest = 5 };

    CWorkerThread() = default;
    ~CWorkerThread();

    /// Ends the previous thread first. `name` shows in debuggers, and has 15 characters at most.
    [[nodiscard]] bool Create(std::function<void()> function, Priority priority, const char* name);
    void Kill();  ///< Cancels, and returns when the thread has ended.
    bool IsLaunched() const;

    /// For the thread itself: sleeps until it is started (true) or killed (false). Starts that pile up
    /// count as one, and one that is cancelled before the thread takes it is dropped.
    bool WaitForStart();

    void Start();  ///< Withdraws a cancel.
    void Cancel(bool wait);
    void WaitForIdle();  ///< Until the thread neither works nor has a start to take.
    bool IsCancelled() const { return m_cancel.load(std::memory_order_relaxed); }
    const std::atomic<bool>& GetCancelFlag() const { return m_cancel; }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_idle;
    bool m_launched = false;
    bool m_startPending = false;
    bool m_running = false;
    std::atomic<bool> m_cancel = false;
    std::jthread m_thread;
};
