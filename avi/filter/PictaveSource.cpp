/*
 * Counts the living source filters and passes parameters on to the pin that does the work.
 */
#include "avi/filter/PictaveSource.h"

#include <atomic>

namespace {

// Atomic, as filters may come and go on several threads.
std::atomic<int> g_instances;

}  // namespace

CPictaveSource::CPictaveSource()
{
    ++g_instances;
}

CPictaveSource::~CPictaveSource()
{
    --g_instances;
}

bool CPictaveSource::HasInstances()
{
    return g_instances > 0;
}

void* CPictaveSource::QueryInterface(const QUuid& id)
{
    // The cast must come before the conversion to void*, since the IPictave base has an address of
    // its own within the object.
    return id == IID_IPictave ? static_cast<IPictave*>(this) : nullptr;
}

Result CPictaveSource::SetParms(const tagPICTAVE_PARMS* parms)
{
    m_pin.SetParms(*parms);
    return Result::Ok;
}
