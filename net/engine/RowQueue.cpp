/*
 * Hands out the rows of an image and records which are done. Take gives fresh rows from m_nextRow
 * on first, then single rows from m_requeued. A row may be queued or in work more than once;
 * MarkDone accepts its first result and removes the queued copies.
 */
#include "net/engine/RowQueue.h"

#include <algorithm>

void CRowQueue::Reset(std::vector<bool> done)
{
    m_done = std::move(done);
    m_doneCount = static_cast<int>(std::count(m_done.begin(), m_done.end(), true));
    // One past the last done row: with rows 1 and 3 of five done this is 4, and the loop below
    // queues the gaps 0 and 2.
    m_nextRow = static_cast<int>(m_done.rend() - std::find(m_done.rbegin(), m_done.rend(), true));
    m_requeued.clear();
    for (int row = 0; row < m_nextRow; ++row)
        Requeue(row);
}

StripRows CRowQueue::Take(int limit)
{
    if (m_nextRow < GetRowCount()) {
        const StripRows rows{m_nextRow, m_nextRow + std::min(limit, GetRowCount() - m_nextRow)};
        m_nextRow = rows.end;
        return rows;
    }
    if (m_requeued.empty())
        return {};
    const int row = m_requeued.front();
    m_requeued.pop_front();
    return {row, row + 1};
}

void CRowQueue::Requeue(int row)
{
    if (!m_done[row])
        m_requeued.push_back(row);
}

bool CRowQueue::MarkDone(int row)
{
    if (m_done[row])
        return false;
    m_done[row] = true;
    ++m_doneCount;
    std::erase(m_requeued, row);
    return true;
}

int CRowQueue::GetWaitingCount() const
{
    return GetRowCount() - m_nextRow + static_cast<int>(m_requeued.size());
}
