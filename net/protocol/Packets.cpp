#include "net/protocol/Packets.h"

#include "core/snapshot/Snapshot.h"
#include "platform/Archive.h"

bool CPackets::SendFrameJob(int recordId, int frame, const CSnapshot& snapshot)
{
    return SendJob(PacketType::FrameJob, recordId, frame, snapshot);
}

bool CPackets::SendStripSetup(int renderId, int rowsPerStrip, const CSnapshot& snapshot)
{
    return SendJob(PacketType::StripSetup, renderId, rowsPerStrip, snapshot);
}

bool CPackets::SendStripRequest(int renderId, int thread, int firstRow, int endRow)
{
    return Send(PacketType::StripRequest, BytesOf(StripRequestFields{renderId, thread, firstRow, endRow}));
}

bool CPackets::SendJob(PacketType type, int id, int value, const CSnapshot& snapshot)
{
    CSnapshot parameters = snapshot;
    parameters.thumbnail = {};
    parameters.cachedImage = {};
    parameters.escTimes = {};
    const QByteArray archive = CArchive::StoreBytes([&](CArchive& ar) { parameters.Serialize(ar); });
    return Send(type, BytesOf(JobFields{id, value, static_cast<uint32_t>(archive.size())}), archive);
}
