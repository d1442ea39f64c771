#pragma once

#include "core/util/ArrayEx.h"

/// Deals indices in rounds: each round has every index once, in random order. One thread at a time.
class CShuffleList {
public:
    /// Starts a round of the indices below `count`.
    void Init(int count);
    int GetSize() const { return m_indices.GetSize(); }
    int GetRemaining() const { return m_remaining; }  ///< Of this round.
    /// The list must not be empty.
    int GetNext();

private:
    CArrayEx<int> m_indices;
    int m_remaining = 0;
};
