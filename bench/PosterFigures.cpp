// Posters, from the first row to the bitmap on the disk.
#include "bench/Figure.h"
#include "bench/HeapCount.h"
#include "bench/Scenes.h"
#include "core/util/OptionsInfo.h"
#include "net/engine/ServerList.h"
#include "perform/poster/PosterExport.h"
#include "tests/support/net/NetRender.h"

#include <QEventLoop>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace {

constexpr int ThreadCount = 4;
constexpr double BytesPerMegabyte = 1e6;

// Runs an event loop until the poster reports its end. The loop exits with 0 when the outcome is
// Done and with 1 otherwise, which Require turns into a failure of the figure.
void Export(const CSnapshot& snapshot, const QString& path)
{
    CServerList none;
    COptionsInfo options;
    options.threadCountAuto = false;
    options.threadCount = ThreadCount;
    CPosterExport poster({snapshot, path, 24, 300}, none, options);
    QEventLoop loop;
    QObject::connect(&poster, &CPosterExport::Ended, [&](const RecordOutcome& outcome) {
        loop.exit(outcome.status != RecordOutcome::Status::Done);
    });
    Require(loop.exec() == 0, "the poster failed");
}

// The poster has 192 million pixels, so the goal allows about half a byte for each: an export that
// held the whole picture in memory would miss it.
const CFigure Memory("poster/memory", "MB of memory at most, at 16000 x 12000 (2x)", AtMost(100), [] {
    if (!IsHeapCounted())
        throw CSkipFigure("the allocator is not counted in this build");
    const QTemporaryDir folder;
    if (QStorageInfo(folder.path()).bytesAvailable() < 4000 * BytesPerMegabyte)
        throw CSkipFigure("needs 4 GB of temporary files");
    CSnapshot snapshot = ToSnapshot(WholeSet);
    snapshot.antialias = 2;
    snapshot.quality = 256;
    // What is made once for the first poster of the process is not what a poster needs.
    snapshot.imgSize = {64, 48};
    Export(snapshot, folder.filePath("small.bmp"));

    snapshot.imgSize = {16000, 12000};
    // Taken after the small poster, so that what this one left behind is not counted. With 50 MB
    // in use here and a peak of 130 MB, the figure is 80.
    const size_t before = GetHeapInUse();
    ResetHeapPeak();
    Export(snapshot, folder.filePath("poster.bmp"));
    return static_cast<double>(GetHeapPeak() - before) / BytesPerMegabyte;
});

// Both ways use the same number of threads and no servers. If the whole image takes 9 seconds and
// the poster 10, the figure is 0.9. The time is by the clock, since the work is spread over other
// threads.
const CFigure Speed("poster/speed", "of the whole-image speed", AtLeast(0.85), [] {
    const QTemporaryDir folder;
    const QString path = folder.filePath("poster.bmp");
    CSnapshot snapshot = ToSnapshot(Valley);
    snapshot.antialias = 2;

    CServerList none;
    CNetRender whole(none, ThreadCount);
    const double wholeSeconds = WallSeconds([&] {
        whole.StartLocally(snapshot);
        Require(whole.Wait(), "the render did not end");
    });
    const double posterSeconds = WallSeconds([&] { Export(snapshot, path); });
    CDib bitmap;
    // Compared outside the timed part. Each run wrote to the same path, so this checks the last
    // one.
    Require(bitmap.Load(path) && bitmap == whole.Engine().GetFrame(), "the images differ");
    return wholeSeconds / posterSeconds;
});

}  // namespace
