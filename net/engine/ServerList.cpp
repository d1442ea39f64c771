/*
 * Brings render servers into the list, routes their messages and takes them out again.
 * ConnectServer greets a server while the caller waits; one that connects by itself becomes an
 * Arrival, which moves on with its messages: link up, info reply, host-name reply, then List. A
 * message carries a cookie, by which customEvent finds the listed server or the arrival it belongs
 * to. Listed servers work for one network engine or for one recording, and their pending lists
 * hold what they owe it. When a packet handler returns false, the server is dropped and its open
 * work is given back.
 */
#include "net/engine/ServerList.h"

#include "core/image/Dib.h"
#include "net/engine/NetEngine.h"

#include <QTimerEvent>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

QString ConnectError(const QString& host, const QString& reason)
{
    return CServerList::tr("Can't connect to server '%1'.").arg(host) + '\n' + reason;
}

}  // namespace

/// A server that has connected by itself, and has yet to greet, or to answer a request.
struct CServerList::Arrival {
    Arrival(std::unique_ptr<CServer> newServer, QString newAddress)
        : server(std::move(newServer))
        , address(std::move(newAddress))
    {
    }

    /// Whether it has answered every question so far: it is now asked for its name, which ends the way in.
    bool HasAnswered() const { return answer == PacketType::HostNameReply; }

    std::unique_ptr<CServer> server;
    QString address;
    std::optional<PacketType> answer;  ///< Nothing while the greetings go on.
    int timer = 0;                     ///< Ends the patience for the present step.
    std::chrono::steady_clock::time_point heard = std::chrono::steady_clock::now();  ///< Its latest word.
};

// Defined here, as is the destructor, because m_arrivals owns Arrival objects and the header only
// declares that type.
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
    // A cookie is never used again: the messages of a connection that failed are still to come.
    const QString reason = Introduce(*server, candidate, m_nextCookie++);
    if (!reason.isEmpty()) {
        error = ConnectError(candidate.ipText.isEmpty() ? candidate.text : candidate.ipText, reason);
        return false;
    }
    List(std::move(server));
    return true;
}

QString CServerList::Introduce(CServer& server, const Candidate& candidate, int cookie)
{
    const bool hasAddress = !candidate.ipText.isEmpty();
    const QString reason =
        server.Handshake(hasAddress ? candidate.ipText : candidate.text, m_port, this, cookie);
    if (!reason.isEmpty())
        return reason;

    // Only a bare address with no name to go with it makes the server say its name; failing that,
    // the typed address stands in. The name is put in upper case as in OnArrivalNamed, so that
    // FindServer can compare the two exactly.
    const bool isNameless = !hasAddress && ParseAddress(candidate.text);
    server.GetIdentity().hostName =
        (isNameless ? server.QueryHostName().value_or(candidate.text) : candidate.text).toUpper();
    return {};
}

void CServerList::List(std::unique_ptr<CServer> server)
{
    // Always, so that a server that connected to the listener can tell that it was taken on.
    server->SendCommand(PacketType::ProgressRequest, m_progressOn ? ProgressIntervalMs : 0);
    // The raw pointer is taken before the move empties `server`. m_servers never gives a record
    // up, so references to a server stay valid after DropServer.
    m_listed.push_back(server.get());
    m_servers.push_back(std::move(server));
    emit ListChanged();
}

void CServerList::AdmitServer(std::unique_ptr<WTcp> accepted, const QString& address)
{
    if (m_listed.size() >= MaxServers) {
        emit Refused(ConnectError(address, tr("Too many servers.")));
        return;
    }
    if (m_arrivals.size() >= MaxArrivals)
        Refuse(FirstToGiveWay(), tr("Server timeout."));
    auto arrival = std::make_unique<Arrival>(std::make_unique<CServer>(), address);
    // Each connection greets on its own reader thread, so that one that is slow or silent holds up nobody.
    if (!arrival->server->Accept(std::move(accepted), this, m_nextCookie++)) {
        emit Refused(ConnectError(address, arrival->server->GetErrorText()));
        return;
    }
    // This first timer covers the greetings; AwaitArrival replaces it at each request.
    arrival->timer = startTimer(CServer::ReplyTimeout);
    m_arrivals.push_back(std::move(arrival));
}

void CServerList::OnArrivalLink(Arrival& arrival, bool up)
{
    // A request that cannot be sent ends the link, and that refuses the server.
    if (!up)
        Refuse(arrival, tr("Server timeout."));
    else if (arrival.server->SendInfoRequest())
        AwaitArrival(arrival, PacketType::InfoReply);
}

void CServerList::OnArrivalPacket(Arrival& arrival, const Packet& packet)
{
    // While no request is out, `answer` is empty and equals no type, so unasked packets are passed
    // over and do not renew the timer.
    if (packet.type != arrival.answer)
        return;
    if (packet.type == PacketType::HostNameReply) {
        OnArrivalNamed(arrival, arrival.server->ReadHostName(packet));
    } else if (const QString reason = arrival.server->ReadInfo(packet); !reason.isEmpty()) {
        Refuse(arrival, reason);
    } else if (arrival.server->SendCommand(PacketType::HostNameRequest)) {
        AwaitArrival(arrival, PacketType::HostNameReply);
    }
}

void CServerList::OnArrivalNamed(Arrival& arrival, const std::optional<QString>& name)
{
    CServer::Identity& identity = arrival.server->GetIdentity();
    identity.hostName = name.value_or(arrival.address).toUpper();
    // A listed server counts as a duplicate only while its link is up, so one that comes back
    // before its old record is dropped still gets in.
    if (FindServer(identity.hostName, identity.ipAddress)) {
        Refuse(arrival, tr("Already connected."));
        return;
    }
    if (m_listed.size() >= MaxServers) {
        Refuse(arrival, tr("Too many servers."));
        return;
    }
    // TakeArrival destroys the arrival, so `arrival` must not be touched from here on. `joined`
    // survives the move, since only the ownership changes hands.
    std::unique_ptr<CServer> server = TakeArrival(arrival);
    CServer& joined = *server;
    List(std::move(server));
    // OnArrivalLink has already used up the link-up message, so the joining is announced by hand.
    OnServerConnect(joined, true);
}

void CServerList::AwaitArrival(Arrival& arrival, PacketType answer)
{
    arrival.heard = std::chrono::steady_clock::now();
    arrival.answer = answer;
    // An arrival has one live timer at a time, because timerEvent finds it by that id.
    killTimer(arrival.timer);
    arrival.timer = startTimer(CServer::ReplyTimeout);
}

CServerList::Arrival& CServerList::FirstToGiveWay() const
{
    // A crowd of strangers that greet and then say nothing must not push out a server that answers: one that
    // has answered every question goes after all others, and the longest silent goes first.
    return **std::ranges::min_element(m_arrivals, {}, [](const auto& arrival) {
        // Pairs compare by the flag first, and false sorts before true: an arrival heard 1 second
        // ago that has yet to answer goes before one that has answered and been silent for 2. The
        // list must not be empty; AdmitServer calls this only when it is full.
        return std::pair(arrival->HasAnswered(), arrival->heard);
    });
}

void CServerList::Refuse(Arrival& arrival, const QString& reason)
{
    // The signal comes first, because TakeArrival destroys the arrival and its address with it.
    // The server that it returns is not kept, so it goes too.
    emit Refused(ConnectError(arrival.address, reason));
    TakeArrival(arrival);
}

std::unique_ptr<CServer> CServerList::TakeArrival(Arrival& arrival)
{
    killTimer(arrival.timer);
    std::unique_ptr<CServer> server = std::move(arrival.server);
    std::erase_if(m_arrivals, [&](const auto& item) { return item.get() == &arrival; });
    return server;
}

void CServerList::DropServer(CServer& server)
{
    // A server that is no longer listed has been dropped before, so a second call does nothing.
    if (std::erase(m_listed, &server) == 0)
        return;
    server.Close();
    if (m_netEngine)
        m_netEngine->RequeueServerStrips(server);
    // The engine has had its turn before this empties the pending list. During a recording the
    // list holds frames, which leave with ServerLost.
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
    // Rows and frames share the pending lists, so the engine's rows must be out before the first
    // frame goes in.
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
    // The thread stays 0, and OnFrameResult builds its entry the same way, so that the two compare
    // equal.
    server.AddPending({frame});
    return true;
}

int CServerList::SetNetEngine(CNetEngine& engine)
{
    if (m_listed.empty() || m_recording)
        return 0;
    ReleaseNetEngine();
    m_netEngine = &engine;
    // The first id is 1, which keeps 0 free to mean that no servers were given.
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
        // The order matters: RemoveNetEngine empties the pending lists and clears m_netEngine,
        // after which the rows could not be given back.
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
        // A message whose cookie fits neither a listed server nor an arrival comes from a
        // connection that was given up, and is ignored.
        if (CServer* server = FindListed(link->cookie))
            OnServerConnect(*server, link->up);
        else if (Arrival* arrival = FindArrival(link->cookie))
            OnArrivalLink(*arrival, link->up);
    } else if (const ServerPacket* news = CServerPacketMsg::From(event)) {
        if (CServer* server = FindListed(news->cookie)) {
            const auto packet = server->TakePacket();
            if (packet && !OnServerPacket(*server, *packet))
                DropServer(*server);
        } else if (Arrival* arrival = FindArrival(news->cookie)) {
            if (const auto packet = arrival->server->TakePacket())
                OnArrivalPacket(*arrival, *packet);
        }
    }
}

void CServerList::timerEvent(QTimerEvent* event)
{
    // The handlers called below erase the arrival, so `found` must not be used after them.
    const auto found = std::ranges::find(m_arrivals, event->timerId(), &Arrival::timer);
    if (found == m_arrivals.end())
        return;
    // A server that does not tell its name is listed by its address.
    if ((*found)->answer == PacketType::HostNameReply)
        OnArrivalNamed(**found, std::nullopt);
    else
        Refuse(**found, tr("Server timeout."));
}

CServer* CServerList::FindListed(int cookie) const
{
    const auto found = std::ranges::find(m_listed, cookie, &CServer::GetCookie);
    return found != m_listed.end() ? *found : nullptr;
}

CServerList::Arrival* CServerList::FindArrival(int cookie) const
{
    const auto found = std::ranges::find(m_arrivals, cookie,
                                         [](const auto& arrival) { return arrival->server->GetCookie(); });
    return found != m_arrivals.end() ? found->get() : nullptr;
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
    // Other types are passed over and do not count as a breach, so the server stays.
    default:
        return true;
    }
}

bool CServerList::OnStripResult(CServer& server, const Packet& packet)
{
    const auto result = packet.GetFields<StripResultFields>();
    if (!result)
        return false;
    // A strip of an earlier render is no breach: once SetNetEngine has gone from id 5 to 6, a
    // result marked 5 is ignored and the server stays.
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
    // Size and depth must match the recording before Create allocates anything, and imageSize must
    // match both the bytes received and the buffer, or the copy would overrun. The pending entry
    // is struck off last: a frame that fails an earlier check is still pending, so DropServer
    // passes it on with ServerLost. A frame that was not asked for fails here as well.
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
