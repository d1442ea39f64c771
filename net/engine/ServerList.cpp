#include "net/engine/ServerList.h"

#include "core/image/Dib.h"
#include "net/engine/NetEngine.h"

#include <algorithm>
#include <cstring>
#include <utility>

CServerList::CServerList() = default;

CServerList::~CServerList() = default;

void CServerList::SetNetwork(int port, const QString& nicAddress)
{
    m_port = port;
    m_nicAddress = nicAddress;
}

bool CServerList::ConnectServer(Candidate candidate, QString& error)
{
    auto server = std::make_unique<CServer>();
    const QString host = candidate.ipText.isEmpty() ? candidate.text : candidate.ipText;
    // A cookie is never used again: the messages of a connection that failed are still to come.
    const QString reason = Introduce(*server, std::move(candidate), m_nextCookie++);
    if (!reason.isEmpty()) {
        error = tr("Can't connect to server '%1'.").arg(host) + '\n' + reason;
        return false;
    }
    // Always, so that a server that connected to the listener can tell that it was taken on.
    server->SendCommand(PacketType::ProgressRequest, m_progressOn ? ProgressIntervalMs : 0);
    m_listed.push_back(server.get());
    m_servers.push_back(std::move(server));
    emit ListChanged();
    return true;
}

QString CServerList::Introduce(CServer& server, Candidate candidate, int cookie)
{
    const bool accepted = candidate.accepted != nullptr;
    const bool hasAddress = !candidate.ipText.isEmpty();
    const QString reason = server.Handshake(hasAddress ? candidate.ipText : candidate.text, m_port, this,
                                            cookie, std::move(candidate.accepted));
    if (!reason.isEmpty())
        return reason;

    CServer::Identity& identity = server.GetIdentity();
    const bool isNameless = !hasAddress && ParseAddress(candidate.text);
    identity.hostName =
        (isNameless ? server.QueryHostName().value_or(candidate.text) : candidate.text).toUpper();
    if (accepted && FindServer(identity.hostName, identity.ipAddress))
        return tr("Already connected.");
    return {};
}

void CServerList::DropServer(CServer& server)
{
    if (std::erase(m_listed, &server) == 0)
        return;
    server.Close();
    if (m_netEngine)
        m_netEngine->RequeueServerStrips(server);
    const std::vector<int> frames = server.TakePending();
    emit ListChanged();
    emit ServerLost(server, frames);
}

void CServerList::SendToAll(PacketType type, int a, int b)
{
    for (CServer* server : m_listed)
        server->SendCommand(type, a, b);
}

void CServerList::SetProgress(bool on)
{
    if (std::exchange(m_progressOn, on) != on)
        SendToAll(PacketType::ProgressRequest, on ? ProgressIntervalMs : 0);
}

void CServerList::OnStartRecording(const Recording& recording)
{
    ReleaseNetEngine();
    m_recording = recording;
    m_stats.OnStartRecording(recording.engine, recording.frameCount);
}

void CServerList::OnStopRecording(bool cancel)
{
    if (!std::exchange(m_recording, std::nullopt))
        return;
    for (CServer* server : m_listed)
        server->TakePending();
    if (cancel)
        SendToAll(PacketType::Cancel);
    m_stats.OnStopRecording();
}

bool CServerList::SendFrameJob(CServer& server, int frame, const CSnapshot& snapshot)
{
    if (!m_recording || !server.SendFrameJob(m_recording->recordId, frame, snapshot))
        return false;
    server.AddPending({frame});
    return true;
}

int CServerList::SetNetEngine(CNetEngine& engine)
{
    if (m_listed.empty() || m_recording)
        return 0;
    ReleaseNetEngine();
    m_netEngine = &engine;
    return ++m_wireId;
}

void CServerList::RemoveNetEngine(CNetEngine& engine)
{
    if (m_netEngine != &engine)
        return;
    m_netEngine = nullptr;
    for (CServer* server : m_listed)
        server->TakePending();
    if (!engine.IsComplete())
        SendToAll(PacketType::Cancel);
}

void CServerList::ReleaseNetEngine()
{
    if (m_netEngine) {
        m_netEngine->RequeueAllServerStrips();
        RemoveNetEngine(*m_netEngine);
    }
}

void CServerList::OnRenderStart(const CNetEngine& engine)
{
    m_stats.OnRenderStart(engine);
}

void CServerList::OnRenderDone()
{
    if (m_progressOn)
        m_stats.RefreshProgress();
    emit m_stats.Changed();
}

void CServerList::OnEngineDestroyed(CNetEngine& engine)
{
    m_stats.OnEngineDestroyed(engine);
}

void CServerList::customEvent(QEvent* event)
{
    if (const ServerLink* link = CServerLinkMsg::From(event)) {
        if (CServer* server = FindListed(link->cookie))
            OnServerConnect(*server, link->up);
    } else if (const ServerPacket* news = CServerPacketMsg::From(event)) {
        CServer* server = FindListed(news->cookie);
        const auto packet = server ? server->TakePacket() : std::nullopt;
        if (packet && !OnServerPacket(*server, *packet))
            DropServer(*server);
    }
}

CServer* CServerList::FindListed(int cookie) const
{
    const auto found = std::ranges::find(m_listed, cookie, &CServer::GetCookie);
    return found != m_listed.end() ? *found : nullptr;
}

CServer* CServerList::FindServer(const QString& hostName, uint32_t ipAddress) const
{
    const auto found = std::ranges::find_if(m_listed, [&](const CServer* server) {
        const CServer::Identity& identity = server->GetIdentity();
        return server->IsConnected() && identity.hostName == hostName && identity.ipAddress == ipAddress;
    });
    return found != m_listed.end() ? *found : nullptr;
}

void CServerList::OnServerConnect(CServer& server, bool up)
{
    if (!up) {
        DropServer(server);
        return;
    }
    if (m_netEngine)
        m_netEngine->StartServer(server);
    emit ServerJoined(server);
}

bool CServerList::OnServerPacket(CServer& server, const Packet& packet)
{
    switch (packet.type) {
    case PacketType::StripResult:
        return OnStripResult(server, packet);
    case PacketType::FrameResult:
        return OnFrameResult(server, packet);
    case PacketType::ProgressReport: {
        const auto report = packet.GetFields<ProgressReportFields>();
        if (report)
            m_stats.SetProgress(server, report->percent);
        return report.has_value();
    }
    default:
        return true;
    }
}

bool CServerList::OnStripResult(CServer& server, const Packet& packet)
{
    const auto result = packet.GetFields<StripResultFields>();
    if (!result)
        return false;
    const bool isLate = !m_netEngine || result->request.renderId != m_wireId;
    return isLate || m_netEngine->OnServerStrip(server, *result, packet.GetTail<StripResultFields>());
}

bool CServerList::OnFrameResult(CServer& server, const Packet& packet)
{
    const auto result = packet.GetFields<FrameResultFields>();
    if (!result)
        return false;
    if (!m_recording || result->recordId != m_recording->recordId)
        return true;

    const QByteArrayView pixels = packet.GetTail<FrameResultFields>();
    CDib image;
    if (QSize(result->width, result->height) != m_recording->frameSize ||
        result->bitCount != m_recording->bitCount || result->imageSize != pixels.size() ||
        !image.Create(result->width, result->height, result->bitCount) ||
        image.GetBits().size() != result->imageSize || !server.RemovePendingStrip({result->frame}))
        return false;
    std::memcpy(image.GetBits().data(), pixels.data(), result->imageSize);

    const double seconds = SaneSeconds(result->seconds);
    m_stats.OnFrameDone(server, seconds);
    emit FrameRendered(server, result->frame, seconds, image);
    return true;
}
