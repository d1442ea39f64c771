// Snapshots for tests of core/ and the layers above it.
#pragma once

#include "core/snapshot/Snapshot.h"

#include <QByteArray>

#include <ostream>

/// The whole Mandelbrot set, small enough to render at once.
inline CSnapshot SampleSnapshot(QSize size = {32, 24}, double zoom = 1)
{
    CSnapshot snapshot;
    snapshot.SetMathPrec(256);
    snapshot.zoom = zoom;
    snapshot.imgSize = size;
    snapshot.quality = 64;
    snapshot.antialias = 1;
    snapshot.cycleLen = 16;
    snapshot.exponent = 2;
    snapshot.palette = {{0, {0, 0, 1}}, {0.5, {1, 1, 0}}};
    return snapshot;
}

/// The archive form of SampleSnapshot({2, 2}), put together by hand. Each part can be replaced.
struct SnapshotBytes {
    QByteArray version = "01000000";
    // Numbers are little-endian, so each 02000000 is 2. The spaces are for the reader: fromHex
    // skips them.
    QByteArray size = "02000000 02000000";
    // 256 in little-endian order, the precision that SampleSnapshot sets.
    QByteArray mathPrec = "00010000";
    QByteArray thumbnail = "00";
    // 64 hex digits make 32 zero bytes.
    QByteArray rects = QByteArray(64, '0');
    // A length byte comes before the text: 04 for the four characters of "1E+0".
    QByteArray zoom = "04" + QByteArray("1E+0").toHex();
    QByteArray cachedImage = "00";
    QByteArray escTimes = "00";

    QByteArray Join() const
    {
        const QByteArray zero = "0000000000000000";
        // The bytes of an IEEE double, lowest first: 0.5 is 3FE0000000000000, and 1 below is
        // 3FF0000000000000.
        const QByteArray half = "000000000000e03f";
        const QByteArray one = "000000000000f03f";
        // An octal escape ends after three digits, so \004 is the length and the 0 after it
        // already belongs to the text "0E+0".
        const QByteArray origin = QByteArray("\0040E+0\0040E+0").toHex();
        // A 16-bit count of 2, then four doubles for each stop: 0 with (0, 0, 1), and 0.5 with (1,
        // 1, 0), as in SampleSnapshot.
        const QByteArray palette =
            "0200" + zero + zero + zero + one + half + one + one + zero + "00000000 00 00000000 00";
        return QByteArray::fromHex(version + "00000000" + size + "40000000 01000000" + mathPrec +
                                   "10000000 00 02" + zero + thumbnail + rects + origin + zoom + palette +
                                   cachedImage + escTimes);
    }
};

inline void PrintTo(const CSnapshot& snapshot, std::ostream* out)
{
    const QString place = snapshot.center.x.ToString(17) + ", " + snapshot.center.y.ToString(17) + " zoom " +
                          snapshot.zoom.ToString(17);
    *out << place.toStdString() << ", " << snapshot.imgSize.width() << " x " << snapshot.imgSize.height()
         << ", quality " << snapshot.quality;
}
