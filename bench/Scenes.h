// The views that the figures are taken on.
#pragma once

#include "bench/Figure.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/plain/PlainLoops.h"

constexpr PlainScene FullHD(PlainScene scene)
{
    scene.width = 1920;
    scene.height = 1080;
    scene.limit = 4096;
    return scene;
}

/// Long orbits, next to none of which can be skipped.
inline constexpr PlainScene Valley =
    FullHD({.x = "-0.743643887037151", .y = "0.131825904205330", .zoom = "1e7"});
inline constexpr PlainScene WholeSet = FullHD({.x = "-0.5"});

inline CSnapshot ToSnapshot(const PlainScene& scene)
{
    CSnapshot snapshot = SampleSnapshot({scene.width, scene.height});
    Require(snapshot.center.x.FromString(scene.x) && snapshot.center.y.FromString(scene.y) &&
                snapshot.zoom.FromString(scene.zoom),
            "the scene has a bad number");
    snapshot.quality = scene.limit;
    return snapshot;
}
