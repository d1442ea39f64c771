/*
 * Checks the arithmetic of recording: which view belongs to a frame, which frames are still to be
 * rendered, and how a typed duration is read. Flight builds a record info from a list of zooms,
 * and FrameOf asks a plan for the view at one frame. TakeAll plays the part of the recorder,
 * taking frames from a schedule and reporting each as written until none is left.
 */
#include "perform/record/RecordPlan.h"

#include "perform/record/BitmapFolder.h"
#include "perform/record/FrameSchedule.h"
#include "perform/record/RecordDuration.h"
#include "platform/Exception.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

#include <cmath>

using testing::ElementsAre;

namespace {

/// Point n lies at (n, -n).
CRecordInfo Flight(const QStringList& zooms, int frameCount)
{
    CRecordInfo info;
    info.frameCount = frameCount;
    // The range includes its last frame, and frames count from 0.
    info.rangeEnd = frameCount - 1;
    info.frameRate = 10;
    for (const QString& zoom : zooms) {
        CSnapshot point = SampleSnapshot();
        point.zoom.FromString(zoom);
        // The size before the insertion is the index of the new point.
        point.center.x = info.points.GetSize();
        point.center.y = -info.points.GetSize();
        info.points.push_back(point);
    }
    return info;
}

CSnapshot FrameOf(const CRecordInfo& info, int frame)
{
    // MoveToFrame changes a snapshot in place, so it starts from the first point.
    CSnapshot snapshot = info.points.front();
    CRecordPlan(info).MoveToFrame(frame, snapshot);
    return snapshot;
}

std::vector<int> TakeAll(CFrameSchedule& schedule)
{
    std::vector<int> frames;
    while (const std::optional<int> frame = schedule.Take()) {
        // Taking the last frame isn't enough: the schedule is complete only after that frame is
        // reported as written.
        EXPECT_FALSE(schedule.IsComplete());
        frames.push_back(*frame);
        schedule.OnFrameWritten();
    }
    EXPECT_TRUE(schedule.IsComplete());
    return frames;
}

}  // namespace

TEST(RecordPlan, PassesExactlyThroughThePointsThatEarnALeg)
{
    // Frames are shared out by the change in zoom. From 1 to 1e30 and back to 1e20 is 30 and 10
    // decades, so the first leg gets 30 of 40 frames. In the last case, points 1 and 3 are too
    // close in zoom to a neighbor to get a leg, and the flight goes from 0 to 2 to 4.
    const struct {
        QStringList zooms;
        int frameCount;
        std::map<int, int> pointAtFrame;
    } cases[] = {
        {{"1", "1"}, 2, {{0, 0}, {1, 1}}},
        {{"1", "1e30", "1e20"}, 40, {{0, 0}, {30, 1}, {39, 2}}},
        {{"1", "1.1", "1e10", "1e20", "1.1e20"}, 20, {{0, 0}, {10, 2}, {19, 4}}},
    };
    for (const auto& [zooms, frameCount, pointAtFrame] : cases) {
        const CRecordInfo info = Flight(zooms, frameCount);
        for (const auto& [frame, point] : pointAtFrame)
            EXPECT_EQ(FrameOf(info, frame), info.points[point]) << frame << " of " << frameCount;
    }
}

// The distance to the deeper point, multiplied by the zoom, changes evenly with time. From zoom 1
// to 16, a quarter of the way has zoom 16^0.25 = 2 and a distance of 0.75 / 2 = 0.375, hence x =
// 0.625. On the way out, x is 0.25 / 8 = 0.03125.
TEST(RecordPlan, ZoomsEvenlyWithTheCentreDrawnToTheDeeperPoint)
{
    const struct {
        QStringList zooms;
        double x;
        double zoom;
    } quarterWay[] = {
        {{"3", "3"}, 0.25, 3},
        {{"1", "16"}, 0.625, 2},
        {{"16", "1"}, 0.03125, 8},
    };
    for (const auto& [zooms, x, zoom] : quarterWay) {
        // Five frames make four steps, so frame 1 is a quarter of the way.
        const CSnapshot frame = FrameOf(Flight(zooms, 5), 1);
        EXPECT_NEAR(frame.center.x.ToDouble(), x, 1e-12);
        EXPECT_NEAR(frame.center.y.ToDouble(), -x, 1e-12);
        EXPECT_NEAR(frame.zoom.ToDouble(), zoom, 1e-12);
    }

    // Far beyond doubles, the goal is still in sight.
    const CRecordInfo deep = Flight({"1", "1e60"}, 101);
    const CSnapshot frame = FrameOf(deep, 90);
    // The centers differ by about 1e-55, which is lost if they are converted to doubles before the
    // subtraction. At frame 90 of 100 steps, a tenth of the distance is left on the screen.
    EXPECT_NEAR(((deep.points[1].center.x - frame.center.x) * frame.zoom).ToDouble(), 0.1, 1e-9);
}

TEST(RecordPlan, CyclesColorsEitherWay)
{
    CRecordInfo info = Flight({"1", "2"}, 100);
    info.points[0].colorOfs = 0.25;
    EXPECT_EQ(FrameOf(info, 30).colorOfs, 0.25);
    info.colorCycling = true;
    info.cycleRate = 0.375;
    // Frame 30 at 10 frames per second is 3 seconds: 0.25 + 3 * 0.375 = 1.375, of which the
    // fraction is kept. Backwards it is 0.25 - 1.125 = -0.875, which wraps to 0.125.
    EXPECT_EQ(FrameOf(info, 30).colorOfs, 0.375);
    info.cycleRate = -0.375;
    EXPECT_EQ(FrameOf(info, 30).colorOfs, 0.125);
}

TEST(RecordPlan, RefusesWhatMakesNoMovie)
{
    const auto changed = [](auto field, auto value) {
        CRecordInfo info = Flight({"1", "2"}, 10);
        info.*field = value;
        return info;
    };
    // Two legs need more than 3 frames, while one leg can do with 2. With a frame count of 0 the
    // range is invalid too, but the duration is what gets reported. In a flight of 10 frames the
    // last valid index is 9.
    const std::pair<CRecordInfo, const char*> cases[] = {
        {Flight({"1", "2"}, 0), "Invalid record duration."},
        {Flight({"1", "10", "100"}, 3), "Invalid record duration."},
        {Flight({}, 10), "Not enough change in zoom."},
        {Flight({"1"}, 10), "Not enough change in zoom."},
        {Flight({"2", "2", "2"}, 10), "Not enough change in zoom."},
        {Flight({"1", "1e-400"}, 10), "Zoom exceeds range of double."},
        {Flight({"1", "1e20", "1e320"}, 10), "Zoom exceeds range of double."},
        {changed(&CRecordInfo::rangeEnd, 10), "Invalid frame range."},
        {changed(&CRecordInfo::rangeStart, -1), "Invalid frame range."},
        {changed(&CRecordInfo::frameRate, NAN), "Invalid frame rate."},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { CRecordPlan{row.first}; },
                    testing::ThrowsMessage<CException>(testing::StrEq(row.second)));
}

TEST(FrameSchedule, ContinuesAFolderAndRetriesTheLastFrameFirst)
{
    for (const char* name : {"00000001.bmp", "2.bmp", "00000002.BMP", "00000003.bmp", "6 copy.bmp",
                             "4.bmp.tmp", "x5.bmp", "-4.bmp", "00000099.bmp", "99999999999.bmp"})
        WriteBytes(HomePath("frames/") + name, "");
    const std::set<int> existing = GetNumberedFiles(HomePath("frames"), ".bmp");
    // A name counts by its leading digits, whatever follows them before the suffix, and the case
    // of the suffix doesn't matter. Numbers that don't fit are left out.
    EXPECT_THAT(existing, ElementsAre(1, 2, 3, 6, 99));

    const struct {
        int start;
        int end;
        std::vector<int> order;
    } cases[] = {{2, 9, {7, 5, 4, 8, 9}}, {0, 6, {5, 4, 0}}, {1, 3, {}}, {7, 8, {7, 8}}};
    // The frame after the highest existing one in the range comes first, then the gaps from the
    // top down, then the rest. For 2 to 9 the highest is 6, as 99 lies outside, which gives 7,
    // then 5 and 4, then 8 and 9.
    for (const auto& [start, end, order] : cases) {
        CFrameSchedule schedule(start, end);
        schedule.Continue(existing);
        EXPECT_EQ(TakeAll(schedule), order);
    }
}

TEST(RecordDuration, ReadsTimesAndFrameCounts)
{
    using enum CRecordDuration::Unit;
    // A space separates like a colon. 7384 seconds at 29.97 are 221298.48 frames, stored as
    // 221298. Too large values stop at INT_MAX, and a rate of 0 gives 0 seconds instead of a
    // division by zero.
    const struct {
        CRecordDuration::Unit unit;
        const char* typed;
        float rate;
        int seconds;
        int frames;
        const char* shown;
    } cases[] = {
        {Time, "1:30", 30, 90, 2700, "0:01:30"},
        {Time, "2:03 04", 29.97f, 7384, 221298, "2:03:04"},
        {Time, "99999999999:0", 30, INT_MAX, INT_MAX, "596523:14:07"},
        {Time, "soon", 30, 0, 0, "0:00:00"},
        {Frames, "100", 24, 4, 100, "100"},
        {Frames, "100:5", 0, 0, 100, "100"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        CRecordDuration duration;
        // The unit comes first because it decides how the text is read.
        duration.SetUnit(row.unit);
        duration.SetText(row.typed, row.rate);
        EXPECT_EQ(duration.GetSeconds(), row.seconds);
        EXPECT_EQ(duration.GetFrameCount(), row.frames);
        EXPECT_EQ(duration.GetText(), row.shown);
    }
}
