/*
 * Keeps a single count of free bytes under a mutex, which claims lower as they grow and raise as
 * they shrink; a refused claim changes nothing.
 */
#include "tools/server/MemoryBudget.h"

bool CMemoryBudget::Change(uint64_t& claim, uint64_t bytes)
{
    const std::scoped_lock lock(m_mutex);
    // The first test keeps the unsigned difference from wrapping when a claim shrinks. With 10
    // free, a claim of 30 may grow to 40 but not to 41.
    if (bytes > claim && bytes - claim > m_free)
        return false;
    m_free = m_free + claim - bytes;
    claim = bytes;
    return true;
}

bool CMemoryBudget::Take(uint64_t bytes)
{
    const std::scoped_lock lock(m_mutex);
    if (bytes > m_free)
        return false;
    m_free -= bytes;
    return true;
}

void CMemoryBudget::Give(uint64_t bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_free += bytes;
}

bool CInflowClaim::Arriving(uint64_t bytes)
{
    if (!m_budget.Take(bytes))
        return false;
    m_bytes += bytes;
    return true;
}

void CInflowClaim::Taken(uint64_t bytes)
{
    m_bytes -= bytes;
    m_budget.Give(bytes);
}
