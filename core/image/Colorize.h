// Turns escape times into pixels. Any thread; the counts may be those of a render that is still running.
#pragma once

#include <cstddef>
#include <cstdint>

class CColorTable;
class CDib;

inline constexpr int MaxAntialias = 16;

/// The escape times behind a bitmap, which may be part of a larger picture.
struct SampleWindow {
    const uint32_t* origin;  ///< The first sample of the bottom left pixel.
    ptrdiff_t stride;        ///< Samples from one row of them to the next.
    int antialias;           ///< A pixel has this many samples each way: 1 to MaxAntialias.
};

/// How the sum of a pixel's n samples becomes their mean.
enum class Averaging {
    Exact,       ///< sum / n, rounded down.
    Reciprocal,  ///< sum * round(65536 / n) / 65536, rounded down.
};

/// Paints one row, or all, of a bitmap of 24 or 32 bits. The padding of the rows is left alone.
void ColorizeRow(CDib& target, int row, const SampleWindow& samples, const CColorTable& colors,
                 Averaging averaging = Averaging::Exact);
void Colorize(CDib& target, const SampleWindow& samples, const CColorTable& colors,
              Averaging averaging = Averaging::Exact);
