// Posters, from the first row to the bitmap on the disk.
#include "bench/Figure.h"
#include "bench/Scenes.h"
#include "core/util/OptionsInfo.h"
#include "net/engine/ServerList.h"
#include "perform/poster/PosterExport.h"
#include "tests/support/net/NetRender.h"

#include <QEventLoop>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <fstream>

namespace {

constexpr int ThreadCount = 4;
constexpr double BytesPerMegabyte = 1e6;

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

/// One of the kernel's figures about this process's memory.
double Megabytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kibibytes = 0;
    Require(bool(status >> kibibytes), "the memory in use is unknown");
    return kibibytes * 1024 / BytesPerMegabyte;
}

const CFigure Memory("poster/memory", "MB more than idle, at 16000 x 12000 (2x)", AtMost(100), [] {
    const QTemporaryDir folder;
    if (QStorageInfo(folder.path()).bytesAvailable() < 4000 * BytesPerMegabyte)
        throw CSkipFigure("needs 4 GB of temporary files");
    CSnapshot snapshot = ToSnapshot(WholeSet);
    snapshot.imgSize = {16000, 12000};
    snapshot.antialias = 2;
    snapshot.quality = 256;

    std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the peak so far.
    const double idle = Megabytes("VmRSS:");
    Export(snapshot, folder.filePath("poster.bmp"));
    return Megabytes("VmHWM:") - idle;
});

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
    Require(bitmap.Load(path) && bitmap == whole.Engine().GetFrame(), "the images differ");
    return wholeSeconds / posterSeconds;
});

}  // namespace
