// Rendering in strips, with and without servers.
#include "bench/Figure.h"
#include "bench/Scenes.h"
#include "net/engine/ServerList.h"
#include "tests/support/net/NetRender.h"
#include "tests/support/net/ServerProcess.h"

#include <QThread>

namespace {

/// How many times as fast two threads are in strips, with whatever servers the list has, as on a whole image.
double StripSpeedUp(CServerList& servers, const PlainScene& scene)
{
    const CSnapshot snapshot = ToSnapshot(scene);
    CNetRender whole(servers, 2), strips(servers, 2);
    const double wholeSeconds = WallSeconds([&] {
        whole.StartLocally(snapshot);
        Require(whole.Wait(), "the render did not end");
    });
    const double stripSeconds = WallSeconds([&] {
        strips.Start(snapshot);
        Require(strips.Wait(), "the strips did not end");
    });
    Require(strips.GetCounts() == whole.GetCounts(), "the images differ");
    return wholeSeconds / stripSeconds;
}

const CFigure Servers("net/image", "times as fast with two servers of two threads", AtLeast(2.5), [] {
    if (QThread::idealThreadCount() < 6)
        throw CSkipFigure("needs six processors");
    const CServerProcess first, second;
    CServerList servers;
    Require(first.ConnectTo(servers) && second.ConnectTo(servers), "a server did not start");
    return StripSpeedUp(servers, Valley);
});

double LocalStripSpeed(const PlainScene& scene)
{
    CServerList none;
    return StripSpeedUp(none, scene);
}

const CFigure Strips("net/local strips", "of the whole-image speed", AtLeast(0.85),
                     [] { return LocalStripSpeed(Valley); });

// Here a row takes microseconds, and copying it costs about as much as computing it.
const CFigure QuickRows("net/quick rows", "of the whole-image speed", NoGoal,
                        [] { return LocalStripSpeed(WholeSet); });

}  // namespace
