#pragma once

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
