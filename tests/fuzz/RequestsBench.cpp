#include "tests/fuzz/RequestsBench.h"

#include "platform/Archive.h"
#include "tests/fuzz/SmallSize.h"
#include "tests/fuzz/WholePackets.h"
#include "tests/support/Support.h"
#include "tests/support/net/FakeServer.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <optional>
#include <thread>

namespace {

constexpr std::chrono::seconds Patience{60};

/// The job's snapshot, made small enough to render at once, unless the server refuses it for its size anyway.
/// Nothing when it needs no change or does not load.
std::optional<QByteArray> MakeJobSmall(const QByteArray& payload)
{
    JobFields fields{};
    CSnapshot snapshot;
    if (payload.size() < qsizetype{sizeof fields})
        return std::nullopt;
    std::memcpy(&fields, payload.constData(), sizeof fields);
    const QByteArrayView archive = QByteArrayView(payload).sliced(sizeof fields);
    try {
        if (fields.snapshotSize != archive.size())
            return std::nullopt;
        CArchive::LoadBytes(archive, {}, [&](CArchive& ar) { snapshot.Serialize(ar); });
    } catch (const CException&) {
        return std::nullopt;
    }
    const CSnapshot loaded(snapshot);
    if (std::max(snapshot.imgSize.width(), snapshot.imgSize.height()) <= INT_MAX / snapshot.antialias) {
        snapshot.imgSize = snapshot.imgSize.boundedTo(SmallSize);
        snapshot.antialias = std::min(snapshot.antialias, 2);
        snapshot.quality = std::min(snapshot.quality, 20);
        snapshot.SetMathPrec(std::min(snapshot.GetMathPrec(), 1024));
    }
    if (snapshot == loaded)
        return std::nullopt;
    snapshot.thumbnail = {};
    snapshot.cachedImage = {};
    snapshot.escTimes = {};
    const QByteArray small = CArchive::StoreBytes([&](CArchive& ar) { snapshot.Serialize(ar); });
    fields.snapshotSize = static_cast<uint32_t>(small.size());
    return BytesOf(fields).toByteArray() + small;
}

}  // namespace

CRequestsBench::CRequestsBench()
    : m_server({"fuzz", 2})
    , m_port(m_server.Listen("127.0.0.1", 0))
{
}

void CRequestsBench::Read(const QByteArray& bytes)
{
    const Requests requests = Prepare(bytes);
    std::atomic<bool> done = false;
    const std::jthread client([&] {
        try {
            WTcp socket("127.0.0.1", m_port);
            CPeer peer(socket);
            peer.Write(BytesOf(Greeting{HelloTag, ProtocolVersion}).toByteArray());
            if (peer.Read(sizeof(Greeting)) != BytesOf(Greeting{ReplyTag, ProtocolVersion}))
                std::abort();
            peer.Write(requests.bytes);
            for (int reply = 0; reply < requests.nameRequests && peer.Await(PacketType::HostNameReply);
                 ++reply) {
            }
        } catch (const WError&) {
            std::abort();
        }
        done = true;
        // Wakes the event loop.
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::QueuedConnection);
    });
    if (!WaitUntil([&] { return done && m_server.findChildren<CSession*>().isEmpty(); }, Patience))
        std::abort();
}

CRequestsBench::Requests CRequestsBench::Prepare(const QByteArray& bytes)
{
    Requests requests;
    const qsizetype whole = ForEachWholePacket(bytes, [&](const PacketHeader& header,
                                                          const QByteArray& payload) {
        const bool isJob = header.type == PacketType::FrameJob || header.type == PacketType::StripSetup;
        if (const auto small = isJob ? MakeJobSmall(payload) : std::nullopt)
            requests.bytes += PacketBytes(static_cast<int>(header.type), *small);
        else
            requests.bytes += BytesOf(header).toByteArray() + payload;
        if (header.type == PacketType::HostNameRequest && payload.size() >= qsizetype{sizeof(CommandFields)})
            ++requests.nameRequests;
    });
    if (whole == bytes.size()) {
        requests.bytes += PacketBytes(static_cast<int>(PacketType::HostNameRequest), Words({0, 0}));
        ++requests.nameRequests;
    } else {
        requests.bytes += bytes.sliced(whole);
        requests.nameRequests = 0;
    }
    return requests;
}
