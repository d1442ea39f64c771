/*
 * Checks that colour tables answer like the palette's full table even when they store less, and
 * that Colorize averages samples correctly. The table tests compare single entries with
 * MakeColorTable or with a smaller table of the same shape. The Colorize test fills tables and
 * counts at random and recomputes the bytes of each row through Mean, padding included.
 */
#include "core/image/Colorize.h"

#include "core/image/ColorTable.h"
#include "core/image/Dib.h"
#include "core/palette/Palette.h"
#include "platform/Memory.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

#include <climits>
#include <random>

namespace {

TEST(ColorTable, BehavesLikeTheWholeTableOfThePalette)
{
    const DPalette palette = SampleSnapshot().palette;
    CColorTable table;
    // The last two, above 2^18 and 2^20, are long enough not to be stored and short enough to be checked.
    const std::pair<int, int> cases[] = {{0, 256},          {1, 256},        {256, 100},    {256, 0},
                                         {256, -5},         {256, 1000},     {65536, 1000}, {65537, 1000},
                                         {200000, 7},       {200000, 70001}, {70000, 0},    {262145, 0},
                                         {3000000, 1048579}};
    for (const auto& [count, cycleLength] : cases) {
        // Two entries more than count, filled with the background beforehand: what MakeColorTable
        // leaves alone is what the table must answer past its end. This also gives a count of 0
        // something to compare.
        std::vector<ColorRef> expected(count + 2, palette.background);
        palette.MakeColorTable(expected.data(), count, cycleLength, 0.3);
        ASSERT_TRUE(table.Create(palette, count, cycleLength, 0.3));
        for (int i = 0; i < count + 2; ++i)
            ASSERT_EQ(table[i], expected[i]) << i << " of " << count << ", cycle " << cycleLength;
    }

    ASSERT_TRUE(table.Create(palette, INT_MAX, 1000, 0));
    EXPECT_TRUE(table.GetWholeTable().empty());
    // The colours repeat after 1000 entries, and 2147483646 % 1000 is 646. Index INT_MAX equals
    // the count and is already outside.
    EXPECT_EQ(table[INT_MAX - 1], table[646]);
    EXPECT_EQ(table[INT_MAX], palette.background);
    EXPECT_EQ(table[UINT_MAX], palette.background);
}

TEST(ColorTable, APeriodTooLongToStoreCostsNeitherMemoryNorTimeAndKeepsItsColors)
{
    DPalette palette = SampleSnapshot().palette;
    palette.push_back({0.7, {0.2, 0.9, 0.4}});
    palette.background = 0x123456;
    // Stays in force until the test ends. A stored table of 2^30 entries would take 1 GiB even at
    // one byte each, far above these 64 MiB.
    const CSpareMemoryLimit spare(64 << 20);
    CColorTable table;

    // Cycling asks for the same palette at ever other offsets. A period 2^14 times as long has the same
    // colours at 2^14 times the escape times.
    CColorTable small;
    for (const double offset : {0.0, 0.25, 0.999, 0.5}) {
        ASSERT_TRUE(table.Create(palette, 1 << 30, 0, offset));
        ASSERT_TRUE(small.Create(palette, 1 << 16, 0, offset));
        // Both indices lie at the same fraction of their period: 12345 of 65536 and 202260480 of
        // 2^30 are both about 0.188. The largest, 65535 << 14, is still below 2^30.
        for (const uint32_t i : {0, 1, 12345, 65535})
            ASSERT_EQ(table[i << 14], small[i]) << i << " at " << offset;
    }
    ASSERT_TRUE(table.Create(palette, INT_MAX, 0, 0.5));
    EXPECT_EQ(table[INT_MAX], palette.background);
    EXPECT_EQ(table.GetCount(), INT_MAX);
}

/// One channel of one pixel, the slow way.
int Mean(const SampleWindow& window, int x, int y, uint8_t (*channel)(ColorRef), const CColorTable& table,
         Averaging averaging)
{
    // Sample i of a pixel is in row i / side and column i % side of its square: with side 2, i = 3
    // is the lower right one.
    const int side = window.antialias;
    int sum = 0;
    for (int i = 0; i < side * side; ++i)
        sum += channel(table[window.origin[(y * side + i / side) * window.stride + x * side + i % side]]);
    // Reciprocal multiplies by a rounded 16-bit fraction and may fall one short of the exact mean:
    // for side 5, a sum of 25 gives 25 * 2621 = 65525, which shifts down to 0 instead of 1. The
    // product stays near 255 * 65536 and fits an int.
    return averaging == Averaging::Exact ? sum / (side * side) : sum * qRound(65536.0 / (side * side)) >> 16;
}

TEST(Colorize, PixelIsTheMeanOfItsSamples)
{
    constexpr int Width = 7;
    constexpr int Height = 5;
    constexpr uint8_t Padding = 0x55;
    std::mt19937 random(1);
    for (int antialias = 1; antialias <= MaxAntialias; ++antialias) {
        for (const auto& [count, bitCount, averaging] : {std::tuple(50, 24, Averaging::Exact),
                                                         {1'000'000, 32, Averaging::Exact},
                                                         {50, 24, Averaging::Reciprocal}}) {
            CColorTable table;
            ASSERT_TRUE(table.Create(count, 30, 0xFFFFFF, [&](std::span<ColorRef> colors) {
                std::ranges::generate(colors, [&] { return random() & 0xFFFFFF; });
            }));
            // Some counts lie beyond the table, and the first pixel has the largest sums there can be.
            const int stride = (Width + 2) * antialias;
            std::vector<uint32_t> counts(stride * Height * antialias);
            std::ranges::generate(counts, [&, most = count * 5 / 4] { return random() % most; });
            // UINT_MAX is outside the table and takes the white background, so the channels add up
            // to 255 * antialias^2 in the top row of pixels.
            std::fill_n(counts.begin(), stride * antialias, UINT_MAX);
            // The window starts one pixel in, and its stride is two pixels wider than the picture.
            // Code that took the width for the stride would read the wrong samples.
            const SampleWindow window{counts.data() + antialias, stride, antialias};

            CDib dib;
            ASSERT_TRUE(dib.Create(Width, Height, bitCount));
            // Seven pixels of 24 bits fill 21 bytes, so a row aligned to four has bytes left over.
            // Filling them first shows whether Colorize writes past the last pixel.
            std::ranges::fill(dib.GetBits(), Padding);
            Colorize(dib, window, table, averaging);
            for (int y = 0; y < Height; ++y) {
                std::vector<uint8_t> expected;
                for (int x = 0; x < Width; ++x) {
                    for (const auto channel : {GetBlue, GetGreen, GetRed})
                        expected.push_back(Mean(window, x, y, channel, table, averaging));
                    // Adds the zero fourth byte at 32 bits per pixel and nothing at 24.
                    expected.resize((x + 1) * bitCount / 8, 0);
                }
                expected.resize(dib.GetStride(), Padding);
                ASSERT_EQ(std::vector(dib.GetRow(y), dib.GetRow(y + 1)), expected)
                    << antialias << "x, row " << y;
            }
        }
    }
}

}  // namespace
