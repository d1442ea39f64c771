#pragma once

#include "net/socket/ListenerAccept.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

class CServerList;

/// Lets render servers connect to this program, and adds them to the list. UI thread only.
class CServerListener : public QObject {
    Q_OBJECT

public:
    explicit CServerListener(CServerList& servers);

    /// Stops listening and, when asked to, listens anew on the list's port and adapter. Reports a failure.
    bool ListenForServers(bool listen);
    /// While it listens.
    int GetPort() const { return m_socket->GetListeningPort(); }

protected:
    void customEvent(QEvent* event) override;

private:
    void AdmitNext();

    CServerList& m_servers;
    QString m_lastRefusal;
    std::unique_ptr<WTcp> m_socket;
    /// Connections are taken in one at each turn of the event loop, so that the servers already on their way
    /// in are heard in between, however many more wait at the door.
    std::deque<ListenerAccept> m_waiting;
    QTimer m_admitTimer;
};
