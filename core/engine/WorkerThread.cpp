/*
 * Keeps one thread asleep between rounds of work. The launched, pending and running flags change
 * only under the mutex; one condition variable wakes the thread, the other wakes those who wait
 * for it to be idle. The cancel flag is atomic as well, so that the work can poll it without
 * locking.
 */
#include "core/engine/WorkerThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

namespace {

/// On Linux each thread has a nice value of its own, and may always raise it.
void LowerOwnPriority(int steps)
{
    // Given a thread id, Linux applies this to that thread alone. A new thread inherits its
    // creator's nice value, so Lowest turns 0 into 5.
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, getpriority(PRIO_PROCESS, self) + steps);
}

}  // namespace

CWorkerThread::~CWorkerThread()
{
    Kill();
}

bool CWorkerThread::Create(std::function<void()> function, Priority priority, const char* name)
{
    // Must come before the lock: Kill takes the same mutex, and so does the old thread on its way
    // out.
    Kill();
    // Held until m_launched is set. Without it the new thread could reach WaitForStart first, find
    // itself not launched and end at once.
    const std::lock_guard lock(m_mutex);
    m_cancel = false;
    try {
        m_thread = std::jthread([this, function = std::move(function), priority] {
            LowerOwnPriority(static_cast<int>(priority));
            function();
            // A function that gives up by itself must not leave anybody waiting for it.
            const std::lock_guard exitLock(m_mutex);
            m_launched = m_startPending = m_running = false;
            m_idle.notify_all();
        });
    } catch (const std::system_error&) {
        return false;
    }
    pthread_setname_np(m_thread.native_handle(), name);
    m_launched = true;
    return true;
}

void CWorkerThread::Kill()
{
    {
        const std::lock_guard lock(m_mutex);
        m_launched = m_startPending = false;
        m_cancel = true;
    }
    m_started.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

bool CWorkerThread::IsLaunched() const
{
    const std::lock_guard lock(m_mutex);
    return m_launched;
}

bool CWorkerThread::WaitForStart()
{
    std::unique_lock lock(m_mutex);
    // Coming back for more work is what marks the previous round as finished.
    m_running = false;
    m_idle.notify_all();
    // The predicate also catches a start that was made before the thread got here, whose
    // notification nobody heard.
    m_started.wait(lock, [this] { return m_startPending || !m_launched; });
    m_startPending = false;
    // Taken under the same lock that clears the pending start, so WaitForIdle cannot slip in
    // between and see an idle thread.
    m_running = m_launched;
    return m_running;
}

void CWorkerThread::Start()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_launched)
            return;
        m_cancel = false;
        m_startPending = true;
    }
    m_started.notify_one();
}

void CWorkerThread::Cancel(bool wait)
{
    {
        const std::lock_guard lock(m_mutex);
        m_cancel = true;
        m_startPending = false;
    }
    // Dropping a pending start can by itself make the thread idle, without it ever waking.
    m_idle.notify_all();
    if (wait)
        WaitForIdle();
}

void CWorkerThread::WaitForIdle()
{
    // Never call this, or a waiting cancel, from the thread's own function: m_running stays true
    // until that returns or asks for the next start.
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_startPending && !m_running; });
}
