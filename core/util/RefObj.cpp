/*
 * Counts references, and deletes the object when the last goes.
 */
#include "core/util/RefObj.h"

void CRefObj::AddRef() const
{
    ++m_refCount;
}

void CRefObj::ReleaseRef() const
{
    if (--m_refCount == 0)
        delete this;
}
