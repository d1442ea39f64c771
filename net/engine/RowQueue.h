#pragma once

#include <deque>
#include <vector>

struct StripRows {
    int first = 0;
    int end = 0;  ///< Exclusive.

    int Count() const { return end - first; }
    bool IsEmpty() const { return end == first; }
};

/// Which rows of a render are still to be handed out, and which are in. Fresh rows go out in order; rows that
/// were given back follow when those have run out. One thread at a time.
class CRowQueue {
public:
    /// One flag for each row: set when it needs no rendering.
    void Reset(std::vector<bool> done);

    /// Up to `limit` adjoining rows; an empty range when there are none to hand out.
    StripRows Take(int limit);
    void Requeue(int row);
    /// False when the row was in already.
    bool MarkDone(int row);

    int GetWaitingCount() const;
    int GetDoneCount() const { return m_doneCount; }
    bool IsComplete() const { return m_doneCount == GetRowCount(); }

private:
    int GetRowCount() const { return static_cast<int>(m_done.size()); }

    std::vector<bool> m_done;
    std::deque<int> m_requeued;
    int m_nextRow = 0;
    int m_doneCount = 0;
};
