#include "tests/support/net/ServerProcess.h"

#include "net/engine/ServerList.h"
#include "platform/Folders.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace {

constexpr int PatienceMs = 60'000;
constexpr int ConnectAttempts = 5;  // The handshake has a second, which a loaded machine can miss.

}  // namespace

CServerProcess::CServerProcess(const QStringList& arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(GetProgramFolder() + "/velmorin-server", QStringList{"--port", "0"} + arguments);
    if (!m_process.waitForStarted(PatienceMs) || arguments.contains("--connect"))
        return;
    while (!m_process.canReadLine() && m_process.waitForReadyRead(PatienceMs)) {
    }
    const QString endpoint = QString::fromUtf8(m_process.readLine()).trimmed().section(' ', -1);
    m_address = endpoint.section(':', 0, 0);
    m_port = endpoint.section(':', 1).toInt();
}

CServerProcess::~CServerProcess()
{
    Kill();
}

CServer* CServerProcess::ConnectTo(CServerList& servers) const
{
    servers.SetNetwork(m_port);
    QString error;
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        if (servers.ConnectServer({m_address}, error))
            return servers.GetListed().back();
    }
    qWarning("%s", qPrintable(error));
    return nullptr;
}

void CServerProcess::Kill()
{
    m_process.kill();
    m_process.waitForFinished(PatienceMs);
}

void CServerProcess::Freeze()
{
    const auto id = static_cast<pid_t>(m_process.processId());
    siginfo_t info{};
    if (id > 0 && kill(id, SIGSTOP) == 0)
        waitid(P_PID, static_cast<id_t>(id), &info, WSTOPPED | WEXITED | WNOWAIT);
}

int CServerProcess::WaitForExit()
{
    m_process.waitForFinished(PatienceMs);
    const bool exited =
        m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    return exited ? m_process.exitCode() : -1;
}
