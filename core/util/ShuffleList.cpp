/*
 * Deals by a partial shuffle within one array, whose first m_remaining entries are still to come
 * in this round.
 */
#include "core/util/ShuffleList.h"

#include <QRandomGenerator>

#include <numeric>

void CShuffleList::Init(int count)
{
    m_indices.resize(count);
    std::iota(m_indices.begin(), m_indices.end(), 0);
    m_remaining = count;
}

int CShuffleList::GetNext()
{
    if (m_remaining == 0)
        m_remaining = GetSize();
    const int drawn = QRandomGenerator::global()->bounded(m_remaining);
    // With 5 left, a draw of 1 swaps entries 1 and 4 and leaves 4.
    std::swap(m_indices[drawn], m_indices[--m_remaining]);
    return m_indices[m_remaining];
}
