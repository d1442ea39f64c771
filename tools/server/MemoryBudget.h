#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

/// The memory that the work of all sessions together may take. Any thread.
class CMemoryBudget {
public:
    explicit CMemoryBudget(uint64_t bytes)
        : m_free(bytes)
    {
    }

    /// Changes a claim on it to that many bytes: always when it shrinks, else only while there is room.
    bool Change(uint64_t& claim, uint64_t bytes);
    /// Takes that many bytes more, only while there is room.
    bool Take(uint64_t bytes);
    void Give(uint64_t bytes);

private:
    std::mutex m_mutex;
    uint64_t m_free;
};

/// One session's share of the budget, which it gives back when it goes. The session's thread only.
class CMemoryClaim {
public:
    explicit CMemoryClaim(CMemoryBudget& budget)
        : m_budget(budget)
    {
    }
    ~CMemoryClaim() { Set(0); }
    CMemoryClaim(const CMemoryClaim&) = delete;
    CMemoryClaim& operator=(const CMemoryClaim&) = delete;

    /// False, and the claim as it was, when the budget has no room for that many bytes.
    bool Set(uint64_t bytes) { return m_budget.Change(m_bytes, bytes); }

private:
    CMemoryBudget& m_budget;
    uint64_t m_bytes = 0;
};

/// The packets of one connection that have begun to arrive and that its session has yet to take: their
/// length is claimed as soon as their header has come, on the connection's reader thread, and given back as
/// the session takes each. What is still claimed when it goes is given back then.
class CInflowClaim {
public:
    explicit CInflowClaim(CMemoryBudget& budget)
        : m_budget(budget)
    {
    }
    ~CInflowClaim() { m_budget.Give(m_bytes); }
    CInflowClaim(const CInflowClaim&) = delete;
    CInflowClaim& operator=(const CInflowClaim&) = delete;

    /// The reader's thread. False when the budget has no room for a packet of that length.
    bool Arriving(uint64_t bytes);
    /// The session's thread.
    void Taken(uint64_t bytes);

private:
    CMemoryBudget& m_budget;
    std::atomic<uint64_t> m_bytes = 0;
};
