#include "perform/poster/PosterOrder.h"

#include "core/util/PathStr.h"
#include "platform/Exception.h"
#include "platform/Memory.h"

#include <utility>

namespace {

constexpr uint64_t BmpHeaderSize = 54;
constexpr Limits<float> ResolutionLimits = {0, 5e7};  // As pixels per metre it must fit in 32 bits.

QString WithExtension(CPathStr path, const char* extension)
{
    path.RenameExtension(extension);
    return path;
}

}  // namespace

QString PosterOrder::GetWorkingPath() const
{
    return WithExtension(path, ".vmw");
}

QString PosterOrder::GetPausedPath() const
{
    return WithExtension(path, ".vmx");
}

void PosterOrder::Check() const
{
    if (!snapshot.IsValid() || (bitCount != 24 && bitCount != 32) || !ResolutionLimits.Contains(dotsPerInch))
        throw CException(tr("Invalid poster settings."));
    // The working file is deleted at the end.
    if (path == GetWorkingPath() || path == GetPausedPath())
        throw CException(tr("A poster's name can't end in .vmw or .vmx."));

    const QSize size = snapshot.imgSize;
    const uint64_t pixelBytes =
        SaturatingProduct({uint64_t(CDib::StrideOf(size.width(), bitCount)), uint64_t(size.height())});
    if (pixelBytes > UINT32_MAX - BmpHeaderSize)
        throw CException(tr("The poster is too large: a BMP file can't hold more than 4 GiB."));
    if (!std::in_range<int>(int64_t{std::max(size.width(), size.height())} * snapshot.antialias))
        throw CException(tr("Can't create frame."));
}
