/*
 * Loads the snapshot from the given file, or builds a plain Mandelbrot view when the path is empty
 * or loading fails.
 */
#include "docview/view/DefaultSnapshot.h"

CSnapshot MakeDefaultSnapshot(const QString& path)
{
    CSnapshot snapshot;
    if (!path.isEmpty() && snapshot.Load(path))
        return snapshot;

    snapshot.SetMathPrec(256);
    snapshot.zoom = 1;
    snapshot.fracType = FracType::Mandelbrot;
    snapshot.imgSize = {320, 240};
    snapshot.quality = 128;
    snapshot.antialias = 1;
    snapshot.cycleLen = 256;
    snapshot.exponent = 2;
    snapshot.palette.colorModel = ColorModel::HLS;
    // The hue runs from 2/3 to -1/3, one full turn, so the palette's ends meet.
    snapshot.palette.push_back({0, {2.0 / 3, 0.5, 1}});
    snapshot.palette.push_back({1, {-1.0 / 3, 0.5, 1}});
    return snapshot;
}
