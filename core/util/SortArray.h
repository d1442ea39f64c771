#pragma once

#include "core/util/ArrayEx.h"

#include <algorithm>

/// An array that stays in ascending order as long as it grows only by InsertSorted. One thread at a time.
template <class T>
class CSortArray : public CArrayEx<T> {
public:
    using CArrayEx<T>::CArrayEx;

    /// Inserts the value in front of the first element that is not less, and returns its index.
    int InsertSorted(const T& value)
    {
        const auto place = std::lower_bound(this->begin(), this->end(), value);
        const int index = static_cast<int>(place - this->begin());
        this->InsertAt(index, value);
        return index;
    }

    /// -1, 0 or 1 as the first value is less than, equal to or greater than the second.
    static int Compare(const T& first, const T& second) { return (second < first) - (first < second); }
};
