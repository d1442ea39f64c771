/*
 * Sends render jobs with their archived snapshot and widens the payload limit to fit the results
 * they will bring. The limit is raised before the job goes out, so a quick answer does not meet
 * the old one. It starts at the small-packet size and only grows.
 */
#include "net/protocol/Packets.h"

#include "core/image/Dib.h"
#include "core/snapshot/Snapshot.h"
#include "platform/Archive.h"
#include "platform/Memory.h"

#include <algorithm>

CPackets::CPackets()
{
    SetPayloadLimit(m_resultLimit);
}

bool CPackets::SendFrameJob(int recordId, int frame, const CSnapshot& snapshot)
{
    // Whatever the depth of the frame, its rows are no wider than at 32 bits.
    const QSize size = snapshot.imgSize;
    ExpectResults(sizeof(FrameResultFields),
                  SaturatingProduct({uint64_t(CDib::StrideOf(size.width(), 32)), uint64_t(size.height())}));
    return SendJob(PacketType::FrameJob, recordId, frame, snapshot);
}

bool CPackets::SendStripSetup(int renderId, int rowsPerStrip, const CSnapshot& snapshot)
{
    // For 16 rows per strip, width 1920 and antialias 2 this is 16 * 1920 * 2 * 4 = 245,760 bytes,
    // plus 24 for the record. A negative row count becomes 0 instead of a huge unsigned number.
    ExpectResults(sizeof(StripResultFields),
                  SaturatingProduct({uint64_t(std::max(rowsPerStrip, 0)), uint64_t(snapshot.imgSize.width()),
                                     uint64_t(snapshot.antialias), sizeof(uint32_t)}));
    return SendJob(PacketType::StripSetup, renderId, rowsPerStrip, snapshot);
}

bool CPackets::SendStripRequest(int renderId, int thread, int firstRow, int endRow)
{
    return Send(PacketType::StripRequest, BytesOf(StripRequestFields{renderId, thread, firstRow, endRow}));
}

bool CPackets::SendJob(PacketType type, int id, int value, const CSnapshot& snapshot)
{
    // Works on a copy, so the caller's snapshot keeps the images and escape times that are emptied
    // here to keep them out of the archive.
    CSnapshot parameters = snapshot;
    parameters.thumbnail = {};
    parameters.cachedImage = {};
    parameters.escTimes = {};
    const QByteArray archive = CArchive::StoreBytes([&](CArchive& ar) { parameters.Serialize(ar); });
    return Send(type, BytesOf(JobFields{id, value, static_cast<uint32_t>(archive.size())}), archive);
}

void CPackets::ExpectResults(size_t fieldsSize, uint64_t dataSize)
{
    // Capping the data before adding the record keeps the sum within 1 GiB, even for a saturated
    // product, so the cast loses nothing.
    const auto payload =
        static_cast<uint32_t>(std::min<uint64_t>(dataSize, MaxLargePayload - fieldsSize) + fieldsSize);
    // Late results of earlier work are still welcome.
    if (payload > m_resultLimit) {
        m_resultLimit = payload;
        SetPayloadLimit(payload);
    }
}
