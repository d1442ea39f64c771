#include "tests/support/net/ServerProcess.h"

#include "net/engine/ServerList.h"
#include "platform/Folders.h"
#include "tests/support/Support.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int PatienceMs = 60'000;
constexpr int ConnectAttempts = 5;  // The handshake has a second, which a loaded machine can miss.

/// The server writes its one line in one piece.
QByteArray ReadOutput(int pipe)
{
    char line[256];
    pollfd output{pipe, POLLIN, 0};
    const ssize_t size = poll(&output, 1, PatienceMs) > 0 ? read(pipe, line, sizeof line) : 0;
    return {line, std::max<ssize_t>(size, 0)};
}

/// Whether the process has ended; its id becomes 0 then.
bool Reap(pid_t& id, int& status)
{
    if (waitpid(id, &status, WNOHANG) == id)
        id = 0;
    return id == 0;
}

}  // namespace

CServerProcess::CServerProcess(const QStringList& arguments)
{
    QByteArrayList words;
    for (const QString& word :
         QStringList{GetProgramFolder() + "/velmorin-server", "--port", "0"} + arguments)
        words << word.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Not QProcess: after its way of forking, the thread sanitizer no longer sees this thread's locks.
    // The errors of a listening server may go on, with nobody to read them.
    const bool connects = arguments.contains("--connect");
    int ends[2];
    int errorEnds[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0 || (connects && pipe2(errorEnds, O_CLOEXEC) != 0) || (m_id = fork()) < 0)
        qFatal("Can't start a server");
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setpgid(0, 0);  // A group with a frozen member is hung up on when the shell that started it ends.
        dup2(ends[1], STDOUT_FILENO);
        if (connects)
            dup2(errorEnds[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    m_output = ends[0];
    if (connects) {
        close(errorEnds[1]);
        m_errors = errorEnds[0];
        return;
    }
    const QString endpoint = QString::fromUtf8(ReadOutput(m_output)).trimmed().section(' ', -1);
    m_address = endpoint.section(':', 0, 0);
    m_port = endpoint.section(':', 1).toInt();
}

CServerProcess::~CServerProcess()
{
    Kill();
    close(m_output);
    if (m_errors >= 0)
        close(m_errors);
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
    if (m_id > 0 && kill(m_id, SIGKILL) == 0)
        waitpid(std::exchange(m_id, 0), nullptr, 0);
}

void CServerProcess::Freeze()
{
    siginfo_t info{};
    if (m_id > 0 && kill(m_id, SIGSTOP) == 0)
        waitid(P_PID, static_cast<id_t>(m_id), &info, WSTOPPED | WEXITED | WNOWAIT);
}

void CServerProcess::StarveOfThreads(bool starve)
{
    rlimit limit{};
    if (m_id == 0 || prlimit(m_id, RLIMIT_AS, nullptr, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    if (starve) {
        // A thread's stack is as large as the main thread may grow, and glibc takes 32 MiB when that has no
        // limit.
        rlimit stack{};
        prlimit(m_id, RLIMIT_STACK, nullptr, &stack);
        const rlim_t threadStack = std::min<rlim_t>(stack.rlim_cur, rlim_t{32} << 20);
        std::ifstream status(QString("/proc/%1/status").arg(m_id).toStdString());
        rlim_t mapped = 0;
        for (std::string name; status >> name;
             status.ignore(std::numeric_limits<std::streamsize>::max(), '\n')) {
            if (name == "VmSize:" && status >> mapped)
                break;
        }
        limit.rlim_cur = mapped * 1024 + threadStack / 2;
    }
    prlimit(m_id, RLIMIT_AS, &limit, nullptr);
}

int CServerProcess::WaitForExit()
{
    int status = 0;
    if (m_id == 0 || !WaitUntil([&] { return m_id == 0 || Reap(m_id, status); })) {
        Kill();
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QString CServerProcess::ReadLine() const
{
    return QString::fromUtf8(ReadOutput(m_output)).trimmed();
}

QString CServerProcess::ReadErrorLine() const
{
    return m_errors >= 0 ? QString::fromUtf8(ReadOutput(m_errors)).trimmed() : QString();
}
