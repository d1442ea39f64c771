#pragma once

#include "tools/server/RenderServer.h"

#include <QByteArray>

/// Plays a client of the render server: greets, sends the bytes and hangs up, and then the session must end.
/// Each job's snapshot is made small first, unless the server refuses it for its size anyway. When the bytes
/// end with a whole packet, the client asks for the host name last, and waits for the answer to each such
/// request before it hangs up: the server has then taken in all of them.
class CRequestsBench {
public:
    CRequestsBench();

    void Read(const QByteArray& bytes);

private:
    struct Requests {
        QByteArray bytes;
        int nameRequests = 0;  ///< That the server answers when it takes them all.
    };

    static Requests Prepare(const QByteArray& bytes);

    CRenderServer m_server;
    const int m_port;
};
