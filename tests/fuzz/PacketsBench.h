#pragma once

#include "core/snapshot/Snapshot.h"
#include "net/engine/ServerList.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/NetRender.h"

#include <QByteArray>

#include <future>
#include <memory>
#include <optional>

/// Hands bytes to the client as the packets of a render server, in the middle of a strip render. One
/// connection serves input after input for as long as the client keeps it, since making one costs far more
/// than the packets do. When the bytes end inside a packet, the server hangs up after them.
class CPacketsBench {
public:
    CPacketsBench();

    void Read(const QByteArray& bytes);

private:
    struct Client {
        Client();

        CServerList servers;
        CNetRender render;
    };

    /// The bytes for the render of that wire id, and how many packets of the sentinel's type they hold.
    struct Packets {
        QByteArray bytes;
        int sentinels = 0;
        bool isWhole = true;
    };

    static Packets Prepare(const QByteArray& bytes, int wireId);
    CServer* Connect();
    /// The id of the render that the client has just asked the server to join.
    std::optional<int> AwaitStripSetup();
    /// Lets the client take in what it has read. False when the client did not read it.
    bool TakeIn(CServer& server, const Packets& packets);

    const CSnapshot m_snapshot;
    std::promise<std::unique_ptr<WTcp>> m_handOver;
    const CFakeServer m_fake;
    std::optional<Client> m_client;
    std::unique_ptr<WTcp> m_link;  ///< The server's end.
    int m_inputCount = 0;
};
