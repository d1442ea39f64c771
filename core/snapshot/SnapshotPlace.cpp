/*
 * Keeps the centre and zoom at one common precision.
 */
#include "core/snapshot/SnapshotPlace.h"

CSnapshotPlace& CSnapshotPlace::operator=(const CSnapshotPlace& source)
{
    // Comes first, since assigning the numbers does not carry their precision.
    SetMathPrec(source.m_mathPrec);
    center = source.center;
    zoom = source.zoom;
    return *this;
}

void CSnapshotPlace::SetMathPrec(int bits)
{
    if (bits == m_mathPrec)
        return;
    center.SetPrecision(bits);
    zoom.SetPrecision(bits);
    m_mathPrec = bits;
}
