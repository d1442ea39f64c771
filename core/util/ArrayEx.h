#pragma once

#include "platform/Archive.h"
#include "platform/Memory.h"

#include <type_traits>
#include <vector>

/// A vector that can also be addressed by int, the index type of Qt's lists and of our files, and that
/// knows its archive form. One thread at a time.
template <class T>
class CArrayEx : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int GetSize() const { return static_cast<int>(this->size()); }
    void InsertAt(int index, T value) { this->insert(this->begin() + index, std::move(value)); }
    void RemoveAt(int index, int count = 1)
    {
        this->erase(this->begin() + index, this->begin() + index + count);
    }

    /// Exchanges the contents without copying an element.
    void Swap(CArrayEx& other) noexcept { this->swap(other); }

    /// The count, then the elements' own bytes.
    void Serialize(CArchive& ar) requires std::is_trivially_copyable_v<T>
    {
        if (ar.IsStoring()) {
            ar.WriteCount(this->size());
            ar.Write(this->data(), this->size() * sizeof(T));
        } else {
            const uint32_t count = ar.ReadCount(sizeof(T));
            if (!TryAllocate(uint64_t{count} * sizeof(T), [&] { this->resize(count); }))
                throw CArchiveException(CArchiveException::Cause::Generic, ar.GetFileName());
            ar.Read(this->data(), this->size() * sizeof(T));
        }
    }
};
