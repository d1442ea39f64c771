#pragma once

#include "net/protocol/PacketConn.h"

class CSnapshot;

/// A packet connection with the requests that hand out work. A peer may send rows or pixels only as many as
/// the work that it has been given asks for. Owner's thread only.
class CPackets : public CPacketConn {
public:
    CPackets();

    bool SendFrameJob(int recordId, int frame, const CSnapshot& snapshot);
    bool SendStripSetup(int renderId, int rowsPerStrip, const CSnapshot& snapshot);
    bool SendStripRequest(int renderId, int thread, int firstRow, int endRow);

private:
    bool SendJob(PacketType type, int id, int value, const CSnapshot& snapshot);
    /// Lets the peer send, from now on, results of those fields and that many bytes after them.
    void ExpectResults(size_t fieldsSize, uint64_t dataSize);

    uint32_t m_resultLimit = MaxSmallPayload;
};
