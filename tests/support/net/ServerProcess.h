#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class CServer;
class CServerList;

/// A real velmorin-server on the loopback adapter, ended when this object goes. It takes a free port unless
/// the arguments name one.
class CServerProcess {
    Q_DISABLE_COPY_MOVE(CServerProcess)

public:
    /// Waits until the server listens. With "--connect" it returns at once: the client has to answer first.
    explicit CServerProcess(const QStringList& arguments = {"--threads", "2"});
    ~CServerProcess();

    int GetPort() const { return m_port; }
    /// Adds it to the list. Null when that fails.
    CServer* ConnectTo(CServerList& servers) const;

    void Kill();
    /// Leaves its connections open, but it answers nothing any more.
    void Freeze();
    /// Its exit code, or -1 when it crashes or goes on.
    int WaitForExit();

private:
    QProcess m_process;
    QString m_address;
    int m_port = 0;
};
