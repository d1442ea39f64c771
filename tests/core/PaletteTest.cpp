/*
 * Tests colour conversion, gradients, the colour tables computed from them, and two file formats:
 * palettes and plain lists of RGB lines. Most table and list tests start from one ramp of black
 * and red, whose values are easy to work out by hand. Failed loads and imports must report a
 * message and leave the palette as it was.
 */
#include "core/palette/Palette.h"

#include "core/palette/GradientIter.h"
#include "tests/support/Support.h"

#include <vector>

using testing::ElementsAre;

namespace {

/// Black at 0 and red 200 at a half, so that a colour's value is its red channel.
DPalette Ramp()
{
    DPalette palette{{0, {0, 0, 0}}, {0.5, {200 / 255.0, 0, 0}}};
    // A ColorRef keeps red in its lowest byte, so this is red 1, green 2 and blue 3, which a list
    // exports as "1 2 3".
    palette.background = 0x030201;
    palette.name = "Ramp";
    return palette;
}

std::vector<ColorRef> Table(const DPalette& palette, int count, int cycleLength = 0, double offset = 0)
{
    // The filling value differs from the expected colours, so an entry that MakeColorTable skips
    // shows up.
    std::vector<ColorRef> table(count, 0xBAD);
    palette.MakeColorTable(table.data(), count, cycleLength, offset);
    return table;
}

}  // namespace

TEST(Color, ConvertsBetweenTheModelsAllAroundTheCircle)
{
    // Red, yellow, green, cyan, blue and magenta, a sixth of the circle apart. A hue one turn
    // lower or higher must give the same colour.
    const ColorRef circle[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
    for (int i = 0; i < 6; ++i) {
        for (const int turns : {-1, 0, 1})
            EXPECT_EQ(HLSToRGB({i / 6.0 + turns, 0.5, 1}).ToColorRef(), circle[i]);
    }
    // The step is 0x1003, so red and green change each time and blue through the carries. That
    // samples 4094 colours instead of 16 million.
    for (ColorRef color = 0; color <= 0xFFFFFF; color += 4099)
        ASSERT_EQ(HLSToRGB(RGBToHLS(DRGB::FromColorRef(color))).ToColorRef(), color);
}

TEST(Gradient, InvertsAndRotatesAlikeInBothModels)
{
    // Lightness 0.25 at full saturation is the same dark red as {0.5, 0, 0}. A third of a turn
    // makes it green, 0x008000, and inverting gives red 1, green 0.5 and blue 1, or 0xFF80FF.
    DPalette hls{{0, {0, 0.25, 1}}};
    hls.colorModel = ColorModel::HLS;
    for (DPalette palette : {DPalette{{0, {0.5, 0, 0}}}, hls}) {
        palette.RotateHue(1 / 3.0);
        EXPECT_THAT(Table(palette, 1), ElementsAre(0x008000));
        palette.InvertColor();
        EXPECT_THAT(Table(palette, 1), ElementsAre(0xFF80FF));
    }
}

TEST(Gradient, WrapsAtBothEndsAndWalksInBothDirections)
{
    const CGradient gradient{{0.25, {0, 0, 0}}, {0.5, {0.5, 0, 0}}, {0.5, {0.75, 0, 0}}, {0.75, {1, 0, 0}}};
    CGradientIter colors(gradient);
    // Beyond the last point the gradient runs on to the first: 0.875 lies a quarter of the way
    // from 0.75 to 1.25, so red falls from 1 to 0.75. At the double point 0.5 the second colour
    // counts. The positions go up and down because one iterator answers them all.
    const std::pair<double, double> cases[] = {{0.875, 0.75}, {0.375, 0.25}, {0.5, 0.75}, {0.125, 0.25},
                                               {0.75, 1},     {1, 0.5},      {0, 0.5}};
    for (const auto& [pos, red] : cases)
        EXPECT_EQ(colors.GetColor(pos).r, red) << pos;

    // FindForward gives the first point at or after the position, or the number of points if there
    // is none. FindBackward gives the index behind the last point at or before it, or 0.
    EXPECT_EQ(gradient.FindForward(0.5, 0), 1);
    EXPECT_EQ(gradient.FindForward(0.9, 0), 4);
    EXPECT_EQ(gradient.FindBackward(0.5, -1), 3);
    EXPECT_EQ(gradient.FindBackward(0.1, 2), 0);

    // When all points share one position there is no stretch to blend over, and here the first
    // colour wins, unlike at the double point above.
    const CGradient twins{{0.5, {1, 0, 0}}, {0.5, {0, 0, 0}}};
    EXPECT_EQ(CGradientIter(twins).GetColor(0.5).r, 1);
}

TEST(Palette, FillsTheColorTableByCycleAndOffset)
{
    // Four entries lie at 0, 0.25, 0.5 and 0.75 of the cycle. A cycle longer than the table is cut
    // to the table, so 99 gives the same colours as 0.
    EXPECT_THAT(Table(Ramp(), 4), ElementsAre(0, 100, 200, 100));
    EXPECT_THAT(Table(Ramp(), 4, 99), ElementsAre(0, 100, 200, 100));
    // A cycle of 4 repeats along the table, and the offset 0.25 starts it one entry later.
    EXPECT_THAT(Table(Ramp(), 11, 4, 0.25), ElementsAre(100, 200, 100, 0, 100, 200, 100, 0, 100, 200, 100));
    EXPECT_EQ(Table(Ramp(), 4, 0, -0.75), Table(Ramp(), 4, 0, 0.25));
    EXPECT_THAT(Table(DPalette(), 2), ElementsAre(0, 0));
}

TEST(PaletteFile, ReadsAndWritesTheSameTextInAnyLocale)
{
    const CDecimalComma comma;
    // The name holds UTF-8 letters and a "%s", both of which must pass through as plain text. The
    // hue 1.1 is kept as it is, not brought back below 1.
    const QByteArray text = "Palette\t2\t1\t1\tff00a0\r\n0\t0.9\t0.5\t1\r\n0.333333333333333\t1.1\t0."
                            "25\t0\r\nS\xC3\xBC\xC3\x9F %s\r\n";
    DPalette palette;
    ASSERT_TRUE(palette.Load(WriteBytes(HomePath("in.vmc"), text)));
    EXPECT_TRUE(palette.IsHLS());
    EXPECT_EQ(palette.background, 0xFF00A0u);
    EXPECT_EQ(palette[1].AsHLS(), (DHLS{1.1, 0.25, 0}));
    ASSERT_TRUE(palette.Save(HomePath("out.vmc")));
    EXPECT_EQ(ReadBytes(HomePath("out.vmc")), text);

    // Spaces and bare line feeds are accepted too, and a missing name is read as empty. The load
    // must clear everything left from the palette before.
    ASSERT_TRUE(palette.Load(WriteBytes(HomePath("nameless.vmc"), "Palette 0 0 0 0\n")));
    EXPECT_EQ(palette, DPalette());
}

TEST(PaletteFile, RefusesDamageAndKeepsThePalette)
{
    // These are an empty file, a header short of one field, a negative count, a point short of one
    // number, and a count far above the points present.
    for (const char* text : {"", "Palette\t0\t0\t0\n", "Palette\t-1\t0\t0\t0\n",
                             "Palette\t1\t0\t0\t0\n0 0 0\n", "Palette\t2147483647\t0\t0\t0\n0 0 0 0\n"}) {
        SCOPED_TRACE(text);
        DPalette palette = Ramp();
        const QString path = WriteBytes(HomePath("bad.vmc"), text);
        EXPECT_FALSE(palette.Load(path));
        EXPECT_THAT(User().TakeMessages(), ElementsAre(path + " has a bad format."));
        EXPECT_EQ(palette, Ramp());
    }
    // The check goes by the heading, not by whether the file loads: the damaged file still begins
    // with "Palette". A missing file passes as well.
    EXPECT_TRUE(DPalette::IsPaletteFile(HomePath("bad.vmc")));
    EXPECT_TRUE(DPalette::IsPaletteFile(HomePath("missing.vmc")));
    EXPECT_FALSE(DPalette::IsPaletteFile(WriteBytes(HomePath("other.vmc"), "Velmorin\t1\n")));
}

TEST(RGBList, ExportsAndImportsByItsFlags)
{
    // Without the second flag three colours lie at 0, 0.5 and 1. With it they lie at 0, 1/3 and
    // 2/3, where the ramp gives 133. A background takes one of the three lines and leaves two
    // colours, at 0 and 0.5.
    const struct {
        RGBListFlags flags;
        const char* text;
        std::vector<double> positions;
    } cases[] = {
        {{false, false}, "0 0 0\r\n200 0 0\r\n0 0 0\r\n", {0, 0.5, 1}},
        {{false, true}, "0 0 0\r\n133 0 0\r\n133 0 0\r\n", {0, 1 / 3.0, 2 / 3.0}},
        {{true, true}, "1 2 3\r\n0 0 0\r\n200 0 0\r\n", {0, 0.5}},
    };
    const QString path = HomePath("list.map");
    for (const auto& [flags, text, positions] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Ramp().Export(path, 3, flags));
        EXPECT_EQ(ReadBytes(path), text);

        DPalette palette = Ramp();
        ASSERT_TRUE(palette.Import(path, flags));
        EXPECT_EQ(palette.name, "");
        // Import replaces the background even when the list carries none, setting it to 0.
        EXPECT_EQ(palette.background, flags.firstIsBackground ? 0x030201u : 0u);
        EXPECT_TRUE(std::ranges::equal(palette, positions, {}, &CGradientPt::pos));
        ASSERT_TRUE(palette.Export(path, 3, flags));
        EXPECT_EQ(ReadBytes(path), text);
    }
}

TEST(RGBList, FailuresChangeNeitherFileNorPalette)
{
    const QByteArray text = "1 2 3\n\n4 5 6\n";
    const QString path = WriteBytes(HomePath("list.map"), text);
    DPalette palette = Ramp();
    // Of two lines one goes to the background, which leaves a single colour, and the export is
    // refused before the file is touched.
    EXPECT_FALSE(palette.Export(path, 2, {.firstIsBackground = true}));
    EXPECT_FALSE(palette.Import(path, {}));
    EXPECT_FALSE(palette.Import(WriteBytes(HomePath("empty.map"), ""), {.firstIsBackground = true}));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Error exporting palette.", "Error importing palette.",
                                                   "Error importing palette."));
    EXPECT_EQ(ReadBytes(path), text);
    EXPECT_EQ(palette, Ramp());
}

TEST(RGBList, ImportTakesEachLineAsOneColourAndRefusesWhatIsOutOfRange)
{
    const struct {
        const char* text;
        std::vector<ColorRef> colors;  ///< Empty: the import is refused.
    } cases[] = {
        {"255 0 0\n0 255 0\n0 0 255\n", {0x0000FF, 0x00FF00, 0xFF0000}},
        {"1 2 3\r\n\r\n\n  \n", {0x030201}},
        {"1 2 3 a comment\n", {0x030201}},
        {"256 0 0\n", {}},
        {"0 300 0\n", {}},
        {"0 0 256\n", {}},
        {"-1 0 0\n", {}},
        {"1 2\n", {}},
        {"1 2 3\n\n4 5 6\n", {}},
        {"\n1 2 3\n", {}},
    };
    const QString path = HomePath("list.map");
    for (const auto& [text, colors] : cases) {
        SCOPED_TRACE(text);
        WriteBytes(path, text);
        DPalette palette = Ramp();
        EXPECT_EQ(palette.Import(path, {}), !colors.empty());
        if (colors.empty()) {
            EXPECT_THAT(User().TakeMessages(), ElementsAre("Error importing palette."));
            EXPECT_EQ(palette, Ramp());
        } else {
            EXPECT_TRUE(std::ranges::equal(
                palette, colors, {}, [](const CGradientPt& point) { return point.AsRGB().ToColorRef(); }));
        }
    }
}
