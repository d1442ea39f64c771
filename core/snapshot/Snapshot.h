#pragma once

#include "core/engine/RenderInfo.h"
#include "core/image/Colorize.h"
#include "core/image/RefBitmap.h"
#include "core/image/RefDib.h"
#include "core/image/RefEscTimeArray.h"
#include "core/math/BigRect.h"
#include "core/palette/Palette.h"
#include "core/snapshot/SnapshotPlace.h"
#include "core/util/Limits.h"
#include "core/util/RefPtr.h"

#include <QRect>
#include <QSize>

#include <climits>

/// Everything that defines one fractal image, and what is cached of it. Copies share the caches. A new one
/// is all zeros, and not valid. Reading refuses what is not valid, and leaves the snapshot as it was when it
/// fails. UI thread only.
class CSnapshot : public CRefObj, public CSnapshotPlace {
public:
    static constexpr Limits<int> ImgSizeLimits = {2, INT_MAX};
    static constexpr Limits<int> QualityLimits = {0, INT_MAX};
    static constexpr Limits<int> AntialiasLimits = {1, MaxAntialias};
    static constexpr Limits<int> MathPrecLimits = {1, 1 << 20};

    /// The bytes of the archive form without its texts, palette points, thumbnail and caches.
    static constexpr int MinArchiveSize = 88;

    /// Whether an archive may hold a snapshot of width 0, which only fills a place and is never rendered.
    enum class Filler { Refused, Allowed };

    FracType fracType = FracType::Mandelbrot;
    QSize imgSize = {0, 0};
    int quality = 0;    ///< The most iterations.
    int antialias = 0;  ///< Samples per pixel, each way.
    int cycleLen = 0;   ///< The escape times that run once through the palette; 0 for all of them.
    bool deepZoom = false;
    uint8_t exponent = 0;
    double colorOfs = 0;  ///< A fraction of one cycle.
    DPalette palette;

    CRefPtr<CRefBitmap> thumbnail;
    QRect thumbRect;  ///< Where the image lies within the thumbnail.
    QRect zoomRect;   ///< In the thumbnail: what the next history item zoomed into. Empty for nothing.
    CRefPtr<CRefDib> cachedImage;
    CRefPtr<CRefEscTimeArray> escTimes;

    void Copy(const CSnapshot& source) { *this = source; }
    void Reset() { *this = CSnapshot(); }

    /// Compares the parameters: neither the thumbnail and its rectangles nor the caches.
    bool operator==(const CSnapshot& other) const;
    /// Whether one's escape times serve the other.
    bool EqualExceptColoring(const CSnapshot& other) const;

    /// Whether it is safe to render, memory permitting, and its place can be written and read back. A
    /// negative zoom is, and so is an unknown fractal type or exponent, which renders nothing.
    bool IsValid() const;
    bool IsFiller() const { return imgSize.width() == 0; }
    /// Lets go of a cached image or escape times that do not have this snapshot's size.
    void DropUnfitCaches();

    /// These need a valid snapshot.
    CBigNum GetAspectRatio() const;
    CBigRect GetBounds() const;  ///< The part of the plane that the image shows.
    /// The request for the whole image, without a buffer. Its size in samples must fit in an int.
    RENDER_INFO MakeRequest(int renderId) const;

    /// The text form (.vms), which holds only the parameters. Save and Load show their own messages.
    void Write(CTextFile& file) const;
    bool Read(CTextFile& file);
    bool Save(const QString& path) const;
    bool Load(const QString& path);

    void Serialize(CArchive& ar, Filler filler = Filler::Refused);

private:
    bool ReadLines(CTextFile& file);
    void Exchange(CArchive& ar);
};
