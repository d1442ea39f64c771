/*
 * Checks how a project and its recording settings pass through an archive. ProjectBytes spells a
 * file as hex fields that a test can replace one at a time, while Load and Store run Serialize on
 * such bytes or on a live object. Storing a loaded project must give back the bytes it came from,
 * so Store also serves to show that a project has not changed.
 */
#include "docview/document/Project.h"

#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

namespace {

const QByteArray Plain = SnapshotBytes().Join().toHex();
const QByteArray Counted =
    SnapshotBytes{.escTimes = "01 0400 01000000 02000000 03000000 04000000"}.Join().toHex();

/// A project file, put together by hand. Its third item shares the escape times of its second.
struct ProjectBytes {
    QByteArray header = QByteArray("Vmct").toHex() + "01000000";
    QByteArray count = "03000000";
    // The leading number tells whose escape times the item uses: 1 names the item at index 1, and
    // the ffffffff before the other two items names none.
    QByteArray lastItem = "01000000" + Plain;
    QByteArray currentIndex = "02000000";
    QByteArray thumbSize = "64000000 4b000000";
    QByteArray frameRate = "0000c841";

    QByteArray Join() const
    {
        const QByteArray history = count + "ffffffff" + Plain + "ffffffff" + Counted + lastItem;
        const QByteArray cycling = "01 000000000000e03f";
        const QByteArray recordInfo = "0a000000 fa000000 05000000 f9000000" + frameRate +
                                      "1800 01 00 000000000000d03f 0200" + Plain + Plain;
        return QByteArray::fromHex(header + history + currentIndex + thumbSize + cycling + recordInfo + "01" +
                                   Plain);
    }
};

template <class Record>
void Load(Record& record, const QByteArray& bytes)
{
    // The name passed here opens the error text, which is why a refused load reports "bytes has a
    // bad format."
    CArchive::LoadBytes(bytes, "bytes", [&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record>
QByteArray Store(Record& record)
{
    return CArchive::StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

}  // namespace

TEST(Project, ReadsAndWritesTheSameBytesAndSharesEscapeTimes)
{
    CProject project;
    Load(project, ProjectBytes().Join());
    ASSERT_EQ(project.history.GetSize(), 3);
    EXPECT_FALSE(project.history[0].snapshot->escTimes);
    ASSERT_TRUE(project.history[2].snapshot->escTimes);
    EXPECT_EQ(project.history[2].snapshot->escTimes, project.history[1].snapshot->escTimes);
    EXPECT_EQ(project.currentIndex, 2);
    EXPECT_EQ(project.thumbSize, QSize(100, 75));
    EXPECT_EQ(project.cyclingRate, 0.5);
    const CSnapshot sample = SampleSnapshot({2, 2});
    EXPECT_EQ(project.recordInfo,
              (CRecordInfo{10, 250, 5, 249, 25, 24, true, false, 0.25, {sample, sample}}));
    ASSERT_TRUE(project.currentSnapshot);
    EXPECT_EQ(*project.currentSnapshot, sample);

    EXPECT_EQ(Store(project), ProjectBytes().Join());
    EXPECT_TRUE(project.history[2].snapshot->escTimes) << "storing must leave the live history alone";
}

TEST(Project, RefusesDamageAndStaysAsItWas)
{
    // Each case spoils one field. An item may share only with an earlier one, so the third, at
    // index 2, can name neither itself nor a negative index other than -1.
    const ProjectBytes cases[] = {
        {.header = QByteArray("VmcJ").toHex() + "01000000"},
        {.header = QByteArray("Vmct").toHex() + "02000000"},
        {.count = "ffffffff"},
        {.count = "ffffff7f"},
        {.lastItem = "02000000" + Plain},
        {.lastItem = "feffffff" + Plain},
        {.lastItem = "ffffffff" + SnapshotBytes{.size = "00000000 00000000"}.Join().toHex()},
        {.frameRate = "0000c07f"},
    };
    // One project goes through all the cases, so anything a failed load left behind would show up
    // in the bytes stored after it.
    CProject project;
    Load(project, ProjectBytes().Join());
    for (const ProjectBytes& bytes : cases) {
        SCOPED_TRACE(&bytes - cases);
        EXPECT_THAT([&] { Load(project, bytes.Join()); },
                    testing::ThrowsMessage<CArchiveException>(testing::StrEq("bytes has a bad format.")));
        EXPECT_EQ(Store(project), ProjectBytes().Join());
    }
}

TEST(Project, KeepsTheHistoryWhenOnlyDetailsMakeNoSense)
{
    // The last item is 4 x 2 here and no longer fits the escape times it refers to, so it loads
    // without them. Index 3 is past the end of three items and becomes NoItem.
    for (const char* thumbSize : {"00000000 4b000000", "ffffff7f ffffff7f", "00700000 00700000"}) {
        CProject project;
        Load(project,
             ProjectBytes{.lastItem = "01000000" + SnapshotBytes{.size = "04000000 02000000"}.Join().toHex(),
                          .currentIndex = "03000000",
                          .thumbSize = thumbSize}
                 .Join());
        ASSERT_EQ(project.history.GetSize(), 3);
        EXPECT_TRUE(project.history[1].snapshot->escTimes);
        EXPECT_FALSE(project.history[2].snapshot->escTimes);
        EXPECT_EQ(project.currentIndex, CProject::NoItem);
        EXPECT_TRUE(project.thumbSize.isEmpty());
    }
}

TEST(RecordInfo, FillsUpToTwoPointsOnlyInTheArchive)
{
    // Four ints, a float, a 16-bit number, two flag bytes and a double come first: 16 + 4 + 2 + 2
    // + 8 = 32.
    constexpr int CountOffset = 32;
    CRecordInfo info;
    // The record holds 0, 1, 2 and then 3 points in these rounds.
    for (const char storedCount : {2, 2, 2, 3}) {
        const QByteArray bytes = Store(info);
        EXPECT_EQ(bytes[CountOffset], storedCount);
        CRecordInfo loaded;
        // Points from before must be replaced, not added to.
        loaded.points.resize(5);
        Load(loaded, bytes);
        EXPECT_EQ(loaded, info);
        info.points.push_back(SampleSnapshot());
    }
}
