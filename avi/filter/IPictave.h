#pragma once

#include "avi/PictaveTypes.h"
#include "avi/graph/base/Result.h"

#include <QUuid>

inline constexpr QUuid CLSID_Pictave{0xCEAB8F27, 0x1F47, 0x4E61, 0xBB, 0x0A, 0x3F,
                                     0x3A,       0xD3,   0x86,   0xC2, 0xB4};
inline constexpr QUuid IID_IPictave{0x85858221, 0x3A64, 0x4D0A, 0x9A, 0xDF, 0x2F,
                                    0x89,       0x5D,   0x62,   0x4D, 0xA3};

/// How bitmaps get into the source filter. Any thread.
class IPictave {
public:
    /// Call it before the filter is connected: the type that it offers follows from these.
    virtual Result SetParms(const tagPICTAVE_PARMS* parms) = 0;
    /// Returns once the frame has gone through the graph. InvalidArg unless the bitmap has the set size and
    /// depth.
    virtual Result AddFrame(const tagPICTAVE_BITMAP* bitmap) = 0;

protected:
    ~IPictave() = default;
};
