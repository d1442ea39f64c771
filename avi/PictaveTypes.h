// The plain records that the program, the AVI writer library and its source filter pass to each other.
#pragma once

#include <cstdint>

struct tagPICTAVE_PARMS {
    int32_t width;
    int32_t height;
    int32_t bitCount;  ///< Of the bitmaps: 16, 24 or 32.
    float frameRate;   ///< Frames per second.
};
static_assert(sizeof(tagPICTAVE_PARMS) == 16);

/// A bitmap that is lent for one call: rows bottom-up and padded to 32 bits, blue first.
struct tagPICTAVE_BITMAP {
    int32_t width;
    int32_t height;
    int32_t bitCount;
    const void* bits;
};
