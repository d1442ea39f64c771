/*
 * Tests snapshots in memory, as text files and as binary archives. Fixed texts and bytes are
 * loaded, checked field by field and written again, and must come out unchanged even where the
 * locale uses a decimal comma. Damaged input is loaded into a filled snapshot, which must then
 * still equal the sample.
 */
#include "core/snapshot/Snapshot.h"

#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

using testing::ElementsAre;

namespace {

// Y is exactly 1 + 2^-63, which needs more digits than a double holds, so a detour through double
// would change the written text.
const QByteArray Text = QByteArray("Velmorin\t1\n"
                                   "MathPrec\t512\n"
                                   "X\t-7.5E-1\n"
                                   "Y\t1.000000000000000000108420217248550443400745280086994171142578125E+0\n"
                                   "Z\t-1E+30\n"
                                   "FracType\t2\n"
                                   "ImgWidth\t640\n"
                                   "ImgHeight\t480\n"
                                   "Quality\t1024\n"
                                   "Antialias\t3\n"
                                   "CycleLen\t100\n"
                                   "ColorOfs\t0.25\n"
                                   "DeepZoom\t1\n"
                                   "Exponent\t13\n"
                                   "Palette\t1\t1\t0\tff\n"
                                   "0.5\t0.1\t0.2\t0.3\n"
                                   "Dusk\n")
                            .replace("\n", "\r\n");

// Two by two pixels of 24 bits, each row padded to 8 bytes.
const QByteArray Bitmap = "01 00000000 02000000 02000000 08000000 0100 1800 00000000"
                          "010203 040506 0000 070809 0a0b0c 0000";
// After the first byte come the number of counts, 4 in two bytes, and the counts 1, 2, 3 and 64 in
// four bytes each, lowest byte first.
const QByteArray FourCounts = "01 0400 01000000 02000000 03000000 40000000";

void LoadArchive(CSnapshot& snapshot, const QByteArray& bytes,
                 CSnapshot::Filler filler = CSnapshot::Filler::Refused)
{
    CArchive::LoadBytes(bytes, "bytes", [&](CArchive& ar) { snapshot.Serialize(ar, filler); });
}

// Takes a copy because Serialize serves both directions and so cannot be called on a const
// snapshot.
QByteArray StoreArchive(CSnapshot snapshot)
{
    return CArchive::StoreBytes([&](CArchive& ar) { snapshot.Serialize(ar); });
}

}  // namespace

TEST(Snapshot, BoundsKeepTheirPrecisionThroughAnAssignment)
{
    CSnapshot deep = SampleSnapshot({640, 320}, 0x1p600);
    // The precision comes first, so that the centre is able to hold differences around 2^-600.
    deep.SetMathPrec(1024);
    deep.center.x = 1.0;
    CSnapshot snapshot;
    snapshot = deep;
    const CBigRect bounds = snapshot.GetBounds();
    // The image is twice as wide as high, and the height spans 3 / zoom, so the sides lie 3 *
    // 2^-600 and 1.5 * 2^-600 from the centre. If the assignment kept the target's lower
    // precision, x1 and x2 would round to 1 and the differences to 0.
    EXPECT_EQ((bounds.x1 - 1u).ToDouble(), -0x3p-600);
    EXPECT_EQ((bounds.x2 - 1u).ToDouble(), 0x3p-600);
    EXPECT_EQ(bounds.y1.ToDouble(), -0x1.8p-600);
    EXPECT_EQ(bounds.y2.ToDouble(), 0x1.8p-600);
}

TEST(Snapshot, TellsColoringFromWhatNeedsARender)
{
    const struct {
        void (*change)(CSnapshot&);
        bool sameEscTimes;
    } cases[] = {
        {[](CSnapshot& s) { s.palette.background = 1; }, true},
        {[](CSnapshot& s) { s.cycleLen = 1; }, true},
        {[](CSnapshot& s) { s.colorOfs = 0.5; }, true},
        {[](CSnapshot& s) { s.center.y = 1e-300; }, false},
        {[](CSnapshot& s) { s.zoom = 2.0; }, false},
        {[](CSnapshot& s) { s.SetMathPrec(255); }, false},
        {[](CSnapshot& s) { s.fracType = FracType::Newton; }, false},
        {[](CSnapshot& s) { s.imgSize.transpose(); }, false},
        {[](CSnapshot& s) { s.quality = 1; }, false},
        {[](CSnapshot& s) { s.antialias = 2; }, false},
        {[](CSnapshot& s) { s.deepZoom = true; }, false},
        {[](CSnapshot& s) { s.exponent = 3; }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        CSnapshot changed = SampleSnapshot();
        each.change(changed);
        // Guards the table itself: a change to the value that the sample already has would prove
        // nothing.
        EXPECT_NE(changed, SampleSnapshot());
        EXPECT_EQ(changed.EqualExceptColoring(SampleSnapshot()), each.sameEscTimes);
    }
}

TEST(SnapshotFile, ReadsAndWritesTheSameTextInAnyLocale)
{
    const CDecimalComma comma;
    CSnapshot snapshot;
    ASSERT_TRUE(snapshot.Load(WriteBytes(HomePath("in.vms"), Text)));
    EXPECT_EQ(snapshot.center.x.ToDouble(), -0.75);
    // Subtracts before converting, since 1 + 2^-63 as a double is just 1.
    EXPECT_EQ((snapshot.center.y - 1u).ToDouble(), 0x1p-63);
    EXPECT_EQ(snapshot.imgSize, QSize(640, 480));
    EXPECT_EQ(snapshot.colorOfs, 0.25);
    ASSERT_TRUE(snapshot.Save(HomePath("out.vms")));
    EXPECT_EQ(ReadBytes(HomePath("out.vms")), Text);

    // From here to the end of the test writing fails. The save must report it once and leave the
    // earlier file whole.
    const CFullDisk full;
    EXPECT_FALSE(SampleSnapshot().Save(HomePath("out.vms")));
    EXPECT_EQ(User().TakeMessages().size(), 1);
    EXPECT_EQ(ReadBytes(HomePath("out.vms")), Text);
}

TEST(SnapshotFile, RefusesDamageAndKeepsTheOpenSnapshot)
{
    // Each case replaces one piece of the good text, and loads tells whether the result is still
    // accepted.
    const struct {
        const char* line;
        const char* changed;
        bool loads = false;
    } cases[] = {
        {"Velmorin\t1", "Velmorin\t2"},
        {"MathPrec\t512", "MathPrec\t0"},
        {"MathPrec\t512", "MathPrec\t1048577"},
        {"-7.5E-1", "1E+99999999999999999999"},
        {"-7.5E-1", "left"},
        {"-1E+30", "0E+0"},
        {"-1E+30", "-1.6E+5000000000000000001"},
        {"-1E+30", "9.9E+5000000000000000000", true},
        {"-7.5E-1", "4.4E-5000000000000000001", true},
        {"ImgWidth", "ImgHeight"},
        {"480", "1"},
        {"1024", "-1"},
        {"Antialias\t3", "Antialias\t17"},
        {"Antialias\t3", "Antialias\t4294967297"},
        {"0.25", "nan"},
        {"Palette\t1", "Palette\t2"},
        {"FracType\t2", "FracType\t9", true},
        {"Exponent\t13", "Exponent\t300", true},
        {"\r\n", "\n", true},
    };
    for (const auto& [line, changed, loads] : cases) {
        SCOPED_TRACE(changed);
        const QString path = WriteBytes(HomePath("changed.vms"), QByteArray(Text).replace(line, changed));
        CSnapshot snapshot = SampleSnapshot();
        // Stops at a wrong result, since the checks below depend on it.
        ASSERT_EQ(snapshot.Load(path), loads);
        if (!loads) {
            EXPECT_THAT(User().TakeMessages(), ElementsAre(path + " has a bad format."));
            EXPECT_EQ(snapshot, SampleSnapshot());
        }
    }
}

TEST(SnapshotArchive, ReadsAndWritesTheSameBytesInAnyLocale)
{
    const CDecimalComma comma;
    // Values are given as hex. The zoom is text with its length in front, here 6 for "1.5E+0", so
    // a decimal comma would show in the stored bytes.
    const SnapshotBytes bytes{
        .thumbnail = "01 00000000 01000000 02000000 04000000 0100 2000 00000000 01020300 04050600",
        .rects = "01000000 02000000 04000000 06000000 00000000 00000000 00000000 00000000",
        .zoom = "06" + QByteArray("1.5E+0").toHex(),
        .cachedImage = Bitmap,
        .escTimes = FourCounts};
    CSnapshot snapshot;
    LoadArchive(snapshot, bytes.Join());
    EXPECT_EQ(snapshot, SampleSnapshot({2, 2}, 1.5));
    ASSERT_TRUE(snapshot.thumbnail && snapshot.cachedImage && snapshot.escTimes);
    // Rows are stored from the bottom up and pixels as blue, green, red, so the top pixel comes
    // from the second group, 04 05 06.
    EXPECT_EQ(snapshot.thumbnail->pixel(0, 0), qRgb(6, 5, 4));
    // The archive holds the left, top, right and bottom edges, 1, 2, 4 and 6, which make a width
    // of 3 and a height of 4.
    EXPECT_EQ(snapshot.thumbRect, QRect(1, 2, 3, 4));
    EXPECT_TRUE(snapshot.zoomRect.isEmpty());
    EXPECT_THAT(*snapshot.escTimes, ElementsAre(1, 2, 3, 64));
    EXPECT_EQ(StoreArchive(snapshot), bytes.Join());
}

// The picture is 2 by 2 and there are 4 counts, while the snapshot has 4 by 2 pixels. Both caches
// are dropped, but the rest still loads.
TEST(SnapshotArchive, DropsCachesOfAnotherSize)
{
    CSnapshot snapshot;
    LoadArchive(
        snapshot,
        SnapshotBytes{.size = "04000000 02000000", .cachedImage = Bitmap, .escTimes = FourCounts}.Join());
    EXPECT_EQ(snapshot, SampleSnapshot({4, 2}));
    EXPECT_FALSE(snapshot.cachedImage);
    EXPECT_FALSE(snapshot.escTimes);
}

TEST(SnapshotArchive, RefusesDamageAndKeepsTheSnapshot)
{
    // A default snapshot stores as a filler, which loads only where the caller allows it, as the
    // last lines do.
    const QByteArray filler = StoreArchive(CSnapshot());
    // The zoom "0130" is the one-letter text "0", and the last escape times claim 2147483647
    // counts with no such data behind them.
    QList<QByteArray> cases = {
        SnapshotBytes{.version = "02000000"}.Join(),          SnapshotBytes{.version = "ffffffff"}.Join(),
        SnapshotBytes{.mathPrec = "ffffff7f"}.Join(),         SnapshotBytes{.zoom = "0130"}.Join(),
        SnapshotBytes{.escTimes = "01 ffff ffffff7f"}.Join(), filler,
    };
    const QByteArray whole = SnapshotBytes{.thumbnail = Bitmap, .escTimes = FourCounts}.Join();
    // Cuts the archive at every length short of the whole. Thumbnail and counts are filled in so
    // that the cuts fall inside them too.
    for (qsizetype length = 0; length < whole.size(); ++length)
        cases << whole.first(length);

    CSnapshot snapshot = SampleSnapshot();
    for (const QByteArray& bytes : cases) {
        EXPECT_THROW(LoadArchive(snapshot, bytes), CArchiveException) << bytes.toHex().constData();
        ASSERT_EQ(snapshot, SampleSnapshot());
    }
    LoadArchive(snapshot, filler, CSnapshot::Filler::Allowed);
    EXPECT_TRUE(snapshot.IsFiller());
}
