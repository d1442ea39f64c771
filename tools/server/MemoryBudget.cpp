#include "tools/server/MemoryBudget.h"

bool CMemoryBudget::Change(uint64_t& claim, uint64_t bytes)
{
    const std::scoped_lock lock(m_mutex);
    if (bytes > claim && bytes - claim > m_free)
        return false;
    m_free = m_free + claim - bytes;
    claim = bytes;
    return true;
}
