#pragma once

#include "net/protocol/PacketConn.h"

class CSnapshot;

/// A packet connection with the requests that hand out work. Owner's thread only.
class CPackets : public CPacketConn {
public:
    bool SendFrameJob(int recordId, int frame, const CSnapshot& snapshot);
    bool SendStripSetup(int renderId, int rowsPerStrip, const CSnapshot& snapshot);
    bool SendStripRequest(int renderId, int thread, int firstRow, int endRow);

private:
    bool SendJob(PacketType type, int id, int value, const CSnapshot& snapshot);
};
