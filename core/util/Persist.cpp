/*
 * Floating-point settings pass through the binary templates of CPersist as raw bytes; infinities
 * and NaN are filtered out on reading, not on writing.
 */
#include "core/util/Persist.h"

#include <cmath>

namespace {

template <class T>
T GetFinite(const QString& section, const QString& name, T fallback)
{
    // Stays 0 when nothing of the right size is stored, but GetBinary is then false and the
    // fallback is returned instead.
    T value = 0;
    return CPersist::GetBinary(section, name, value) && std::isfinite(value) ? value : fallback;
}

}  // namespace

float CPersist::GetFloat(const QString& section, const QString& name, float fallback)
{
    return GetFinite(section, name, fallback);
}

double CPersist::GetDouble(const QString& section, const QString& name, double fallback)
{
    return GetFinite(section, name, fallback);
}

void CPersist::WriteFloat(const QString& section, const QString& name, float value)
{
    WriteBinary(section, name, value);
}

void CPersist::WriteDouble(const QString& section, const QString& name, double value)
{
    WriteBinary(section, name, value);
}
