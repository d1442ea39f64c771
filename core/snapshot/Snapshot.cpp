/*
 * Checks a snapshot, derives its bounds and render request, and moves it to and from a text form
 * and a binary archive. Each form has one field list for both directions, ForEachLine for text and
 * Exchange for the archive, so reordering either changes the format. Both ways of reading fill a
 * copy, validate it and only then assign it, after which caches of another size are dropped.
 */
#include "core/snapshot/Snapshot.h"

#include "core/util/ValueText.h"
#include "platform/Memory.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Version = 1;
constexpr char Signature[] = "Velmorin";
constexpr char MathPrecKey[] = "MathPrec";
constexpr double HalfHeightAtZoomOne = 1.5;
constexpr int CachedImageBitCount = 24;
// Far outside any thumbnail, and small enough that sums of coordinates cannot overflow.
constexpr Limits<int32_t> RectEdgeLimits = {-(1 << 29), 1 << 29};

/// Calls `visit(key, field)` for the text form's lines between the precision and the palette, while it
/// returns true.
template <class Visitor>
bool ForEachLine(CSnapshot& snapshot, Visitor visit)
{
    return visit("X", snapshot.center.x) && visit("Y", snapshot.center.y) && visit("Z", snapshot.zoom) &&
           visit("FracType", snapshot.fracType) && visit("ImgWidth", snapshot.imgSize.rwidth()) &&
           visit("ImgHeight", snapshot.imgSize.rheight()) && visit("Quality", snapshot.quality) &&
           visit("Antialias", snapshot.antialias) && visit("CycleLen", snapshot.cycleLen) &&
           visit("ColorOfs", snapshot.colorOfs) && visit("DeepZoom", snapshot.deepZoom) &&
           visit("Exponent", snapshot.exponent);
}

QString FormatValue(const CBigNum& value)
{
    return value.ToSciString();
}

QString FormatValue(FracType value)
{
    return QString::number(static_cast<int>(value));
}

bool ParseValue(const QString& text, CBigNum& value)
{
    return value.FromString(text);
}

bool ParseValue(const QString& text, FracType& value)
{
    auto number = static_cast<int>(value);
    const bool parsed = ::ParseValue(text, number);
    value = static_cast<FracType>(number);
    return parsed;
}

using ::FormatValue;
using ::ParseValue;

/// Left, top, right and bottom; the last two lie outside the rectangle.
void ExchangeRect(CArchive& ar, QRect& rect)
{
    if (ar.IsStoring()) {
        // QRect::right() is left + width - 1, so one is added, in 64 bits to keep the sum from
        // overflowing: left 10 and width 100 give right() 109, which is stored as 110.
        ar << rect.left() << rect.top() << static_cast<int32_t>(rect.right() + 1LL)
           << static_cast<int32_t>(rect.bottom() + 1LL);
        return;
    }
    std::array<int32_t, 4> edges{};
    ar.Read(edges.data(), sizeof edges);
    const auto [left, top, right, bottom] = edges;
    // Within these limits right - left is at most 2^30 and fits an int. An edge beyond them costs
    // only the rectangle, which becomes empty, and does not fail the load.
    const bool drawable =
        std::ranges::all_of(edges, [](int32_t edge) { return RectEdgeLimits.Contains(edge); });
    rect = drawable ? QRect(left, top, right - left, bottom - top) : QRect();
}

}  // namespace

bool CSnapshot::operator==(const CSnapshot& other) const
{
    return cycleLen == other.cycleLen && colorOfs == other.colorOfs && EqualExceptColoring(other) &&
           palette == other.palette;
}

bool CSnapshot::EqualExceptColoring(const CSnapshot& other) const
{
    // The base class compares the precision as well, so equal positions held at different
    // precisions count as different.
    return CSnapshotPlace::operator==(other) && fracType == other.fracType && imgSize == other.imgSize &&
           quality == other.quality && antialias == other.antialias && deepZoom == other.deepZoom &&
           exponent == other.exponent;
}

bool CSnapshot::IsValid() const
{
    // GetBounds divides by the zoom and GetAspectRatio by the height, so neither may be 0.
    return zoom != 0.0 && IsInRange() && ImgSizeLimits.Contains(imgSize.width()) &&
           ImgSizeLimits.Contains(imgSize.height()) && QualityLimits.Contains(quality) &&
           AntialiasLimits.Contains(antialias) && MathPrecLimits.Contains(GetMathPrec()) &&
           std::isfinite(colorOfs);
}

RENDER_INFO CSnapshot::MakeRequest(int renderId) const
{
    return {.fracType = fracType,
            .width = imgSize.width() * antialias,
            .height = imgSize.height() * antialias,
            .renderId = renderId,
            .maxIterations = quality,
            .deepZoom = deepZoom,
            .exponent = exponent};
}

void CSnapshot::DropUnfitCaches()
{
    if (cachedImage &&
        (cachedImage->GetSize() != imgSize || cachedImage->GetBitCount() != CachedImageBitCount))
        cachedImage.Release();

    // There is one escape time per sample, so antialias counts once for each direction: 800 x 600
    // with antialias 2 needs 1600 * 1200 = 1,920,000 entries.
    const uint64_t factor = antialias;
    const uint64_t width = imgSize.width();
    const uint64_t height = imgSize.height();
    if (escTimes && escTimes->size() != SaturatingProduct({width, factor, height, factor}))
        escTimes.Release();
}

CBigNum CSnapshot::GetAspectRatio() const
{
    return CBigNum(imgSize.width(), GetMathPrec()) / static_cast<unsigned>(imgSize.height());
}

CBigRect CSnapshot::GetBounds() const
{
    // For 800 x 600 at zoom 2 the half height is 1.5 / 2 = 0.75 and the half width 0.75 * 4 / 3 =
    // 1. A negative zoom makes both negative, which swaps opposite edges.
    const CBigNum halfHeight = CBigNum(HalfHeightAtZoomOne, GetMathPrec()) / zoom;
    const CBigNum halfWidth = halfHeight * GetAspectRatio();
    return {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight};
}

void CSnapshot::Write(CTextFile& file) const
{
    const auto writeLine = [&file](const char* key, const auto& value) {
        file.Write(QString(key) + '\t' + FormatValue(value) + '\n');
        return true;
    };
    writeLine(Signature, Version);
    writeLine(MathPrecKey, GetMathPrec());
    // ForEachLine needs a snapshot that it may change, so this const method lends it a copy.
    CSnapshot fields(*this);
    ForEachLine(fields, writeLine);
    palette.Write(file);
}

bool CSnapshot::Read(CTextFile& file)
{
    CSnapshot read(*this);
    if (!read.ReadLines(file) || !read.IsValid())
        return false;
    *this = read;
    DropUnfitCaches();
    return true;
}

// Changes the snapshot line by line, even when a later line fails, so it must run on a copy.
bool CSnapshot::ReadLines(CTextFile& file)
{
    const auto readLine = [&file](const char* key, auto& value) {
        // A missing line counts as an empty one, which no key matches. The text passed on still
        // starts with the tab after the key.
        const QString line = file.ReadLine().value_or(QString());
        return line.startsWith(key) && ParseValue(line.sliced(qstrlen(key)), value);
    };
    int version = 0;
    int mathPrec = 0;
    if (!readLine(Signature, version) || version > Version || !readLine(MathPrecKey, mathPrec) ||
        !MathPrecLimits.Contains(mathPrec))
        return false;
    // Must precede the coordinates, so that they are parsed at the file's precision and not at the
    // previous one.
    SetMathPrec(mathPrec);
    return ForEachLine(*this, readLine) && palette.Read(file);
}

bool CSnapshot::Save(const QString& path) const
{
    return ReportErrors([&] { CTextFile::Save(path, [this](CTextFile& file) { Write(file); }); });
}

bool CSnapshot::Load(const QString& path)
{
    return ReportErrors([&] { CTextFile::Load(path, [this](CTextFile& file) { return Read(file); }); });
}

void CSnapshot::Serialize(CArchive& ar, Filler filler)
{
    if (ar.IsStoring())
        return Exchange(ar);

    CSnapshot loaded(*this);
    loaded.Exchange(ar);
    // A width of 0 fails IsValid, whose sizes start at 2, so a filler needs the caller's consent.
    ar.Check(loaded.IsValid() || (filler == Filler::Allowed && loaded.IsFiller()));
    *this = loaded;
    DropUnfitCaches();
}

void CSnapshot::Exchange(CArchive& ar)
{
    ar.ExchangeVersion(Version);
    // The precision goes through a local because SetMathPrec has to adjust the centre and zoom
    // with it. When storing, the value is unchanged and that call does nothing.
    int mathPrec = GetMathPrec();
    ar.Exchange(fracType, imgSize.rwidth(), imgSize.rheight(), quality, antialias, mathPrec, cycleLen,
                deepZoom, exponent, colorOfs);
    ar.Check(MathPrecLimits.Contains(mathPrec));
    SetMathPrec(mathPrec);
    thumbnail.Serialize(ar);
    ExchangeRect(ar, thumbRect);
    ExchangeRect(ar, zoomRect);
    center.Serialize(ar);
    zoom.Serialize(ar);
    palette.Serialize(ar);
    cachedImage.Serialize(ar);
    escTimes.Serialize(ar);
}
