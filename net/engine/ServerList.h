#pragma once

#include "core/util/OptionsInfo.h"
#include "net/engine/Server.h"
#include "net/engine/ServerPool.h"
#include "net/engine/ServerStats.h"
#include "net/socket/Tcp.h"

#include <QObject>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

class CDib;
class CSnapshot;

/// The render servers of the program. It connects them, takes their packet and link messages, and hands their
/// strips to the network engine that has them, or their frames to the recording. It checks what a server
/// sends and drops one that breaks the protocol. It must outlive every CNetEngine. UI thread only.
class CServerList : public QObject, public IServerPool {
    Q_OBJECT

public:
    /// A movie whose frames the servers may render.
    struct Recording {
        int recordId = 0;                    ///< Differs from one recording to the next.
        const CNetEngine* engine = nullptr;  ///< The recorded view's.
        QSize frameSize;
        int bitCount = 24;
        int frameCount = 0;
    };

    /// Where to find a server.
    struct Candidate {
        QString text;         ///< A host name or a dotted address.
        QString ipText = {};  ///< The address that goes with the name, when it is known.
    };

    /// How many servers may be listed before one more that connects by itself is refused.
    static constexpr size_t MaxServers = 64;
    /// How many that have connected by themselves may be on their way in at once. When all places are taken,
    /// one gives way to the next: the longest silent of those that have yet to answer a question, so that a
    /// crowd of strangers cannot keep a real server out.
    static constexpr size_t MaxArrivals = 64;

    CServerList();
    ~CServerList() override;

    /// The servers' port, and the address of the adapter for the listener and for discovery (empty for any).
    void SetNetwork(int port, const QString& nicAddress = {});
    int GetPort() const { return m_port; }
    const QString& GetNicAddress() const { return m_nicAddress; }

    /// Blocks for a few seconds at worst. On failure `error` receives the message for the user.
    bool ConnectServer(Candidate candidate, QString& error);
    /// Takes in a server that has connected by itself, without waiting for it: it is listed once it has said
    /// what it is, or else refused.
    void AdmitServer(std::unique_ptr<WTcp> accepted, const QString& address);
    /// Disconnects a server, and takes back its work at once.
    void DropServer(CServer& server);
    void SendToAll(PacketType type, int a = 0, int b = 0);
    /// Switches the servers' progress reports, also for servers that come later.
    void SetProgress(bool on);
    bool IsProgressOn() const { return m_progressOn; }

    /// A server stays at its address as long as the list lives, also when it is no longer listed.
    const std::vector<CServer*>& GetListed() const override { return m_listed; }
    CServer* FindListed(int cookie) const;
    bool HasServers() const { return !m_listed.empty(); }
    CServerStats& GetStats() { return m_stats; }
    const CServerStats& GetStats() const { return m_stats; }

    /// Gives the servers to a recording, and clears the statistics. An engine that had them goes on alone.
    void OnStartRecording(const Recording& recording);
    /// With `cancel` the servers are told to drop their frames. Late frames are ignored either way.
    void OnStopRecording(bool cancel);
    /// Sends a frame of the recording and notes it in the server's pending list. After a failure the frame is
    /// still the caller's.
    bool SendFrameJob(CServer& server, int frame, const CSnapshot& snapshot);

    CServer& GetLocalHost() override { return m_stats.GetLocalHost(); }
    int SetNetEngine(CNetEngine& engine) override;
    void RemoveNetEngine(CNetEngine& engine) override;
    void OnRenderStart(const CNetEngine& engine) override;
    void OnRenderDone() override;
    void OnEngineDestroyed(CNetEngine& engine) override;

signals:
    void ListChanged();
    /// A server that connected by itself is not listed, for the reason in the message.
    void Refused(const QString& error);
    /// A server has been listed.
    void ServerJoined(CServer& server);
    /// A server is no longer listed. During a recording, `frames` are those it still owed, oldest first.
    void ServerLost(CServer& server, const std::vector<int>& frames);
    /// A frame that was pending on the server, at the recording's size and depth. It is off the pending list
    /// and in the statistics.
    void FrameRendered(CServer& server, int frame, double seconds, const CDib& image);

protected:
    void customEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Arrival;

    QString Introduce(CServer& server, const Candidate& candidate, int cookie);
    void List(std::unique_ptr<CServer> server);
    void OnArrivalLink(Arrival& arrival, bool up);
    void OnArrivalPacket(Arrival& arrival, const Packet& packet);
    void OnArrivalNamed(Arrival& arrival, const std::optional<QString>& name);
    void AwaitArrival(Arrival& arrival, PacketType answer);
    /// The arrival that makes room for a newcomer.
    Arrival& FirstToGiveWay() const;
    void Refuse(Arrival& arrival, const QString& reason);
    /// Forgets the arrival, and hands over its server.
    std::unique_ptr<CServer> TakeArrival(Arrival& arrival);
    Arrival* FindArrival(int cookie) const;
    CServer* FindServer(const QString& hostName, uint32_t ipAddress) const;
    void OnServerConnect(CServer& server, bool up);
    /// These return false when the packet breaks the protocol.
    bool OnServerPacket(CServer& server, const Packet& packet);
    bool OnStripResult(CServer& server, const Packet& packet);
    bool OnFrameResult(CServer& server, const Packet& packet);
    void ReleaseNetEngine();

    std::vector<std::unique_ptr<CServer>> m_servers;
    std::vector<CServer*> m_listed;
    std::vector<std::unique_ptr<Arrival>> m_arrivals;
    CServerStats m_stats{m_listed};
    CNetEngine* m_netEngine = nullptr;
    std::optional<Recording> m_recording;
    int m_wireId = 0;  ///< Counts the strip renders: two views may well have the same render id.
    int m_nextCookie = 0;
    int m_port = COptionsInfo::DefaultNetworkPort;
    QString m_nicAddress;
    bool m_progressOn = false;
};
