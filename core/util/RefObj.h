#pragma once

/// Base of the objects that are shared through CRefPtr. One that is a member, a base or a local keeps the
/// count 0 and must never be handed to a CRefPtr. The count is not atomic: UI thread only.
class CRefObj {
public:
    CRefObj() = default;
    // The count belongs to the object, not to its value.
    CRefObj(const CRefObj&) noexcept {}
    CRefObj& operator=(const CRefObj&) noexcept { return *this; }
    virtual ~CRefObj() = default;

    int GetRefCount() const { return m_refCount; }

private:
    template <class T>
    friend class CRefPtr;

    void AddRef() const;
    void ReleaseRef() const;

    mutable int m_refCount = 0;
};
