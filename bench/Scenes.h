// The views that the figures are taken on.
#pragma once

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
