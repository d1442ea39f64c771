/*
 * Feeds bytes to a render server in this process over a real connection, and aborts when it stays
 * silent about something it owes. Prepare first walks the packets, shrinks the jobs and collects a
 * key for each answer due. Read then plays the client on a second thread and strikes off keys as
 * replies come, while the calling thread runs the event loop for the server. One server takes
 * input after input, so Read returns only when no session is left.
 */
#include "tests/fuzz/RequestsBench.h"

#include "platform/Archive.h"
#include "tests/fuzz/SmallSize.h"
#include "tests/fuzz/WholePackets.h"
#include "tests/support/Support.h"
#include "tests/support/net/FakeServer.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <optional>
#include <thread>

namespace {

constexpr std::chrono::seconds Patience{60};
// 2 GiB. The suffix matters: as an int the shift would overflow.
constexpr uint64_t MemoryBudget = 2ull << 30;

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
        // Such a job goes to the server as it came.
        if (fields.snapshotSize != archive.size())
            return std::nullopt;
        CArchive::LoadBytes(archive, {}, [&](CArchive& ar) { snapshot.Serialize(ar); });
    } catch (const CException&) {
        return std::nullopt;
    }
    // Kept for comparison, so that a job needing no change keeps its own bytes instead of newly
    // stored ones.
    const CSnapshot loaded(snapshot);
    // Dividing keeps the test itself from overflowing. With antialias 4, a side above 536870911 is
    // left as it is.
    if (std::max(snapshot.imgSize.width(), snapshot.imgSize.height()) <= INT_MAX / snapshot.antialias) {
        // Each side is bounded by itself: 4 by 100 becomes 4 by 6.
        snapshot.imgSize = snapshot.imgSize.boundedTo(SmallSize);
        snapshot.antialias = std::min(snapshot.antialias, 2);
        snapshot.quality = std::min(snapshot.quality, 20);
        snapshot.SetMathPrec(std::min(snapshot.GetMathPrec(), 1024));
    }
    if (snapshot == loaded)
        return std::nullopt;
    // These belong to the snapshot as it was before the change, so they are not stored with it.
    snapshot.thumbnail = {};
    snapshot.cachedImage = {};
    snapshot.escTimes = {};
    const QByteArray small = CArchive::StoreBytes([&](CArchive& ar) { snapshot.Serialize(ar); });
    // The size must follow the new archive. The fields before it stay, and they are what AnswerKey
    // uses to name a frame job.
    fields.snapshotSize = static_cast<uint32_t>(small.size());
    return BytesOf(fields).toByteArray() + small;
}

}  // namespace

// Listen needs the finished server, so m_server has to be declared before m_port. Port 0 lets the
// system choose.
CRequestsBench::CRequestsBench()
    : m_server({"fuzz", 2}, MemoryBudget)
    , m_port(m_server.Listen("127.0.0.1", 0))
{
}

void CRequestsBench::Read(const QByteArray& bytes)
{
    const Requests requests = Prepare(bytes);
    std::atomic<bool> done = false;
    // The client blocks on its socket, so it cannot share the thread whose events the server
    // needs. `requests` and `done` are declared earlier because the jthread joins in its
    // destructor, while they still exist.
    const std::jthread client([&] {
        try {
            WTcp socket("127.0.0.1", m_port);
            CPeer peer(socket);
            peer.Write(BytesOf(Greeting{HelloTag, ProtocolVersion}).toByteArray());
            if (peer.Read(sizeof(Greeting)) != BytesOf(Greeting{ReplyTag, ProtocolVersion}))
                std::abort();
            peer.Write(requests.whole);
            std::multiset<QByteArray> owed = requests.answers;
            PacketHeader header{};
            while (!owed.empty() && socket.Read(&header, sizeof header, Patience) == sizeof header) {
                const QByteArray payload = peer.Read(header.length);
                if (payload.size() != header.length)
                    break;
                // Erases one key even if several are equal, so two like requests need two answers.
                // Replies that are not owed are passed over.
                if (const auto answer = owed.find(AnswerKey(header.type, payload)); answer != owed.end())
                    owed.erase(answer);
            }
            // Otherwise the server has ended the session.
            if (!owed.empty() && socket.GetLastError() == ETIMEDOUT)
                std::abort();
            peer.Write(requests.rest);
        } catch (const WError&) {
            std::abort();
        }
        // Set before the event is posted, so that the woken loop finds the condition changed.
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
    // The render whose strip requests count at this point: set by StripSetup, cleared by Cancel
    // and FrameJob.
    std::optional<int32_t> setupId;
    // Cancelled work may still be answered, but need not be.
    const auto forget = [&](PacketType type) {
        std::erase_if(requests.answers,
                      [&](const QByteArray& key) { return key.startsWith(AnswerKey(type, {})); });
    };
    const qsizetype whole = ForEachWholePacket(bytes, [&](const PacketHeader& header, QByteArray payload) {
        const bool isJob = header.type == PacketType::FrameJob || header.type == PacketType::StripSetup;
        // A shrunk payload needs a header with its new length; others keep the header they came
        // with.
        if (const auto small = isJob ? MakeJobSmall(payload) : std::nullopt) {
            payload = *small;
            requests.whole += PacketBytes(static_cast<int>(header.type), payload);
        } else {
            requests.whole += BytesOf(header).toByteArray() + payload;
        }
        // A request that is not answered as below ends the session.
        const auto owe = [&](PacketType type) { requests.answers.insert(AnswerKey(type, payload)); };
        switch (header.type) {
        case PacketType::InfoRequest:
            owe(PacketType::InfoReply);
            break;
        case PacketType::HostNameRequest:
            owe(PacketType::HostNameReply);
            break;
        case PacketType::SysInfoRequest:
            owe(PacketType::SysInfoReply);
            break;
        case PacketType::Cancel:
            forget(PacketType::FrameResult);
            forget(PacketType::StripResult);
            setupId.reset();
            break;
        case PacketType::StripSetup: {
            forget(PacketType::FrameResult);
            forget(PacketType::StripResult);
            const auto setup = Packet{header.type, payload}.GetFields<JobFields>();
            setupId = setup ? std::optional(setup->id) : std::nullopt;
            break;
        }
        case PacketType::FrameJob:
            forget(PacketType::StripResult);
            setupId.reset();
            owe(PacketType::FrameResult);
            break;
        case PacketType::StripRequest: {
            // One for another render is ignored.
            const auto strip = Packet{header.type, payload}.GetFields<StripRequestFields>();
            // After a setup with id 5, only a request for render 5 is owed a result. With no setup
            // in force, none is.
            if (strip && strip->renderId == setupId)
                owe(PacketType::StripResult);
            break;
        }
        default:
            break;
        }
    });
    // Even empty bytes are thus owed one answer, and the client goes on reading until the server
    // has come past the whole packets.
    requests.whole += PacketBytes(static_cast<int>(PacketType::HostNameRequest), Words({0, 0}));
    requests.answers.insert(AnswerKey(PacketType::HostNameReply, {}));
    requests.rest = bytes.sliced(whole);
    return requests;
}

// The type's bytes, followed for a result by the leading fields that name the work. An empty
// payload gives the type alone, which `forget` uses as a prefix to find all keys of that type.
QByteArray CRequestsBench::AnswerKey(PacketType type, const QByteArray& payload)
{
    // A result names its work as the request did.
    qsizetype fieldsSize = 0;
    if (type == PacketType::FrameResult)
        fieldsSize = offsetof(JobFields, snapshotSize);
    else if (type == PacketType::StripResult)
        fieldsSize = sizeof(StripRequestFields);
    return BytesOf(type).toByteArray() + payload.left(fieldsSize);
}
