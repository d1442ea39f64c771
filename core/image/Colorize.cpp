/*
 * Paints bitmap rows from escape times by looking each count up in a colour table and, with
 * antialiasing, averaging a square of samples per pixel. ColorizeRow picks the lookup, PaintRow
 * finds the row's samples and picks the loop for the factor, and WriteRow stores the pixels. The
 * lookup is a template argument, so the inner loops are compiled for each kind.
 */
#include "core/image/Colorize.h"

#include "core/image/ColorTable.h"
#include "core/image/Dib.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int MeanShift = 32;

uint32_t LoadCount(const uint32_t* count)
{
    // Another thread may be writing the count; a relaxed atomic load cannot tear, and no order is
    // needed since each sample is coloured on its own.
    return __atomic_load_n(count, __ATOMIC_RELAXED);
}

/// From 0x00BBGGRR to the bytes blue, green, red, 0.
uint32_t ToPixel(ColorRef color)
{
    // 0x00112233 becomes 0x00332211, which a little-endian machine stores as 11 22 33 00.
    return __builtin_bswap32(color) >> 8;
}

/// What to multiply a sum by, before MeanShift, to divide it by the number of samples.
uint64_t MeanFactor(uint64_t samples, Averaging averaging)
{
    if (averaging == Averaging::Reciprocal)
        return ((1 << 16) + samples / 2) / samples << (MeanShift - 16);
    // Adding 1 makes up for the truncated quotient: nine samples of 255 sum to 2295, and with
    // 477218589 the mean is 255, but with 477218588 it would be 254.
    return (uint64_t{1} << MeanShift) / samples + 1;
}

/// Sums colours with 16 bits to a channel, which is room for MaxAntialias squared of them.
class CColorSum {
public:
    void Add(ColorRef color)
    {
        // Red sums in the low half and blue in the high one; 256 samples of 255 make 65280, so red
        // cannot carry into blue.
        m_redBlue += color & 0xFF00FF;
        m_green += color & 0x00FF00;
    }

    uint32_t ToMeanPixel(uint64_t factor) const
    {
        const auto mean = [factor](uint32_t sum) { return static_cast<uint32_t>(sum * factor >> MeanShift); };
        return mean(m_redBlue >> 16) | mean(m_green >> 8) << 8 | mean(m_redBlue & 0xFFFF) << 16;
    }

private:
    uint32_t m_redBlue = 0;
    uint32_t m_green = 0;
};

/// Every pixel but the last is written as a whole word, whose spare byte its neighbour overwrites.
template <class PixelAt>
void WriteRow(CDib& target, int row, PixelAt pixelAt)
{
    const size_t pixelSize = target.GetBitCount() / 8;
    const ptrdiff_t last = target.GetWidth() - 1;
    uint8_t* bytes = target.GetRow(row);
#pragma GCC unroll 4
    for (ptrdiff_t x = 0; x < last; ++x, bytes += pixelSize) {
        const uint32_t pixel = pixelAt(x);
        std::memcpy(bytes, &pixel, sizeof pixel);
    }
    const uint32_t pixel = pixelAt(last);
    // Only the pixel's own bytes are written, so padding and whatever follows the row stay
    // untouched.
    std::memcpy(bytes, &pixel, pixelSize);
}

/// `Antialias` is the window's factor, or 0 for one that is known only at run time.
template <int Antialias, class Lookup>
void AverageRow(CDib& target, int row, SampleWindow samples, Averaging averaging, Lookup lookup)
{
    const int antialias = Antialias ? Antialias : samples.antialias;
    const uint64_t factor = MeanFactor(antialias * antialias, averaging);
    WriteRow(target, row, [=](ptrdiff_t x) {
        CColorSum sum;
        const uint32_t* counts = samples.origin + x * antialias;
#pragma GCC unroll 4
        for (int line = 0; line < antialias; ++line) {
#pragma GCC unroll 4
            for (int column = 0; column < antialias; ++column)
                sum.Add(lookup(LoadCount(counts + line * samples.stride + column)));
        }
        return sum.ToMeanPixel(factor);
    });
}

template <class Lookup>
void PaintRow(CDib& target, int row, SampleWindow samples, Averaging averaging, Lookup lookup)
{
    // One row of pixels spans antialias rows of samples. The window is a copy, so the caller's
    // origin does not move.
    samples.origin += samples.stride * samples.antialias * row;
    switch (samples.antialias) {
    case 1:
        return WriteRow(target, row,
                        [=](ptrdiff_t x) { return ToPixel(lookup(LoadCount(samples.origin + x))); });
    case 2:
        return AverageRow<2>(target, row, samples, averaging, lookup);
    case 3:
        return AverageRow<3>(target, row, samples, averaging, lookup);
    default:
        return AverageRow<0>(target, row, samples, averaging, lookup);
    }
}

}  // namespace

void ColorizeRow(CDib& target, int row, const SampleWindow& samples, const CColorTable& colors,
                 Averaging averaging)
{
    Q_ASSERT(target.GetBitCount() >= 24 && samples.antialias >= 1 && samples.antialias <= MaxAntialias);
    const std::span<const ColorRef> whole = colors.GetWholeTable();
    if (whole.empty()) {
        PaintRow(target, row, samples, averaging, [&colors](uint32_t count) { return colors[count]; });
        return;
    }
    const ColorRef* table = whole.data();
    const uint32_t last = colors.GetCount();
    // The table ends with the background, so with 1000 colours the counts 1000 and 5000 both read
    // entry 1000.
    PaintRow(target, row, samples, averaging, [=](uint32_t count) { return table[std::min(count, last)]; });
}

void Colorize(CDib& target, const SampleWindow& samples, const CColorTable& colors, Averaging averaging)
{
    for (int row = 0; row < target.GetHeight(); ++row)
        ColorizeRow(target, row, samples, colors, averaging);
}
