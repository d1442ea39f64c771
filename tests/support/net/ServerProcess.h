#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

class CServer;
class CServerList;

/// A real velmorin-server on the loopback adapter, ended when this object goes. It takes a free port unless
/// the arguments name one.
class CServerProcess {
    Q_DISABLE_COPY_MOVE(CServerProcess)

public:
    /// Waits until the server listens. With "--connect" it returns at once: the client has to answer first;
    /// its errors can then be read too.
    explicit CServerProcess(const QStringList& arguments = {"--threads", "2"});
    ~CServerProcess();

    int GetPort() const { return m_port; }
    /// Adds it to the list. Null when that fails.
    CServer* ConnectTo(CServerList& servers) const;

    void Kill();
    /// Leaves its connections open, but it answers nothing any more.
    void Freeze();
    /// While it starves, its address space has room for small allocations but not for the stack of another
    /// thread, as when its memory has run out.
    void StarveOfThreads(bool starve);
    /// Its exit code, or -1 when it crashes or has to be killed.
    int WaitForExit();
    /// The next line that it writes; empty when it ends first.
    QString ReadLine() const;
    /// The same for its errors.
    QString ReadErrorLine() const;

private:
    pid_t m_id = 0;  ///< 0 once it has ended.
    int m_output = -1;
    int m_errors = -1;
    QString m_address;
    int m_port = 0;
};
