#include "platform/Limits.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>

namespace {

QtMessageHandler g_nextHandler = nullptr;

// Qt does not tell the caller that a thread could not be started; it only says so.
void EndAtRefusedThread(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QString Refusal = QStringLiteral("QThread::start: Thread creation error");
    if (!message.startsWith(Refusal)) {
        g_nextHandler(type, context, message);
        return;
    }
    // The system's reason follows in brackets.
    QString reason = message.sliced(Refusal.size()).trimmed();
    if (reason.startsWith('(') && reason.endsWith(')'))
        reason = reason.sliced(1, reason.size() - 2);
    const QString text = QCoreApplication::translate("CThreadsAtStart", "Can't launch thread.");
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable((text + ' ' + reason).trimmed()));
    // Threads that wait for the one that is missing would keep a normal exit from ending.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void LetWritesFailAtFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

CThreadsAtStart::CThreadsAtStart()
{
    g_nextHandler = qInstallMessageHandler(EndAtRefusedThread);
}

CThreadsAtStart::~CThreadsAtStart()
{
    qInstallMessageHandler(g_nextHandler);
}

void StartDrawingThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    // Every share holds its thread until all have one, so that each needs a thread of its own.
    const int count = pool.maxThreadCount();
    const auto gathering = std::make_shared<std::latch>(count);
    for (int share = 0; share < count; ++share)
        pool.start([gathering] { gathering->arrive_and_wait(); });
    gathering->wait();
}
