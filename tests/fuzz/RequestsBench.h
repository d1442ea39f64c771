#pragma once

#include "net/protocol/Protocol.h"
#include "tools/server/RenderServer.h"

#include <QByteArray>

#include <set>

/// Plays a client of the render server: greets, sends the bytes, waits for the answers that the server owes,
/// and hangs up; then the session must end. Each job's snapshot is made small first, unless the server
/// refuses it for its size anyway. The whole packets go first, with a request for the host name after them,
/// and the bytes of an unfinished packet only once the server has answered.
class CRequestsBench {
public:
    CRequestsBench();

    void Read(const QByteArray& bytes);

private:
    struct Requests {
        QByteArray whole;
        QByteArray rest;  ///< An unfinished packet.
        /// What the server must send unless it ends the session: the type and the fields that name the work.
        std::multiset<QByteArray> answers;
    };

    static Requests Prepare(const QByteArray& bytes);
    static QByteArray AnswerKey(PacketType type, const QByteArray& payload);

    CRenderServer m_server;
    const int m_port;
};
