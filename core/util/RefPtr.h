#pragma once

#include "core/util/RefObj.h"
#include "platform/Archive.h"

#include <concepts>
#include <cstddef>
#include <utility>

/// Holds one reference to a CRefObj, which is deleted with its last one. UI thread only.
template <class T>
class CRefPtr {
public:
    CRefPtr() = default;
    CRefPtr(std::nullptr_t) {}
    /// Shares an object that is new, or that another CRefPtr holds.
    explicit CRefPtr(T* object)
        : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    CRefPtr(const CRefPtr& other)
        : CRefPtr(other.m_object)
    {
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> CRefPtr(const CRefPtr<Derived>& other)
        : CRefPtr(other.Get())
    {
    }
    CRefPtr(CRefPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~CRefPtr() { Release(); }

    /// By value, so that the new object is held before the old one, which may own it, is let go.
    CRefPtr& operator=(CRefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Holds a new object, made from the arguments, in place of the old one.
    template <class... Args>
    void Create(Args&&... args)
    {
        *this = CRefPtr(new T(std::forward<Args>(args)...));
    }
    void CreateCopy(const T& source) { Create(source); }

    void Release()
    {
        if (T* object = std::exchange(m_object, nullptr))
            object->ReleaseRef();
    }

    T* Get() const { return m_object; }
    T& operator*() const { return *m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const CRefPtr&) const = default;

    /// A presence byte, then the object. Loading an absent object leaves the pointer as it was.
    void Serialize(CArchive& ar)
    {
        bool present = m_object != nullptr;
        ar.Exchange(present);
        if (!present)
            return;
        if (ar.IsLoading())
            Create();
        m_object->Serialize(ar);
    }

private:
    T* m_object = nullptr;
};

/// A new shared object, made from the arguments.
template <class T, class... Args>
CRefPtr<T> MakeRef(Args&&... args)
{
    return CRefPtr<T>(new T(std::forward<Args>(args)...));
}
