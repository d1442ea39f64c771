#pragma once

#include "core/snapshot/Snapshot.h"

#include <QString>

/// What a new document starts from: the snapshot file at `path` if there is one and it reads, else the whole
/// Mandelbrot set in the colors of the rainbow. UI thread only.
CSnapshot MakeDefaultSnapshot(const QString& path = {});
