#pragma once

/// How far a recording has come.
struct RecordProgress {
    int writtenFrame = 0;        ///< The start of the range plus the number of written frames.
    double totalRenderTime = 0;  ///< In seconds, of all who render.
    double framesPerSecond = 0;  ///< Of all who are at work, going by their last frames.
};
