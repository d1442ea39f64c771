#pragma once

#include "net/protocol/Packet.h"
#include "net/socket/Tcp.h"

#include <QByteArray>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <thread>

class CServer;
class CServerList;

/// 32-bit numbers as they go over the wire.
QByteArray Words(std::initializer_list<int32_t> words);
/// A whole packet.
QByteArray PacketBytes(int type, const QByteArray& payload);

/// One end of a connection that a test plays by hand, byte by byte.
class CPeer {
public:
    explicit CPeer(WTcp& socket)
        : m_socket(socket)
    {
    }

    QByteArray Read(qsizetype size);
    void Write(const QByteArray& bytes);
    void HangUp() { m_socket.Disconnect(); }
    /// Hands the connection over, so that another thread can play it; the script then returns.
    std::unique_ptr<WTcp> Detach() { return m_socket.DetachAccepted(); }
    /// Skips packets up to one of that type. Nothing when the connection ends first.
    std::optional<Packet> Await(PacketType type);
    /// Answers the hello, and the info request for a server of that many threads.
    void Introduce(int threadCount = 1);
    /// Plays a server that has connected by itself: says hello, and answers the info and host-name requests.
    void Join(const QByteArray& name);

private:
    WTcp& m_socket;
};

/// Listens on a free loopback port and runs a script, on a thread of its own, for each client. The connection
/// stays open afterwards.
class CFakeServer {
public:
    explicit CFakeServer(const std::function<void(CPeer&)>& script);

    int GetPort() const { return m_listener.GetListeningPort(); }
    /// Adds it to the list as "FAKE". Null when that fails, with the message in `error`.
    CServer* ConnectTo(CServerList& servers, QString* error = nullptr) const;

private:
    WTcp m_listener;
};

/// Connects to a listener on the loopback adapter, and runs a script on a thread of its own. It hangs up when
/// it goes.
class CJoiningServer {
    Q_DISABLE_COPY_MOVE(CJoiningServer)

public:
    CJoiningServer(int port, const std::function<void(CPeer&)>& script);
    ~CJoiningServer();

private:
    WTcp m_socket;
    std::jthread m_script;
};
