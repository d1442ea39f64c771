/*
 * Passes an image through a temporary CDib in both directions, so the archive holds CDib's format;
 * a failed conversion throws CArchiveException.
 */
#include "core/image/RefBitmap.h"

#include "core/image/Dib.h"
#include "platform/Archive.h"

void CRefBitmap::Serialize(CArchive& ar)
{
    const auto require = [&ar](bool converted) {
        if (!converted)
            throw CArchiveException(CArchiveException::Cause::Generic, ar.GetFileName());
    };
    CDib dib;
    if (ar.IsStoring())
        require(dib.FromBitmap(*this));
    dib.Serialize(ar);
    if (ar.IsLoading())
        require(dib.ToBitmap(*this));
}
