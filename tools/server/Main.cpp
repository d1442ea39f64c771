// velmorin-server: lends this machine's processors to Velmorin running elsewhere.

#include "core/util/OptionsInfo.h"
#include "net/socket/Error.h"
#include "platform/Limits.h"
#include "tools/server/RenderServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

namespace {

// Gives every message of this file the same translation context. It is a free function, so it has
// no tr() of its own.
QString Translate(const char* text)
{
    return QCoreApplication::translate("velmorin-server", text);
}

// An option that was not given yields its default here, so defaults pass the same check as typed
// values. toInt() also clears the flag for a number too large for an int. Both cases end in a
// CException that names the option and its limits, which main prints.
int GetNumber(const QCommandLineParser& parser, const QCommandLineOption& option, Limits<int> limits)
{
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || !limits.Contains(number)) {
        throw CException(Translate("--%1 needs a number from %2 to %3.")
                             .arg(option.names().first())
                             .arg(limits.min)
                             .arg(limits.max));
    }
    return number;
}

// The server is local to this function, so its sessions and their threads are gone before main
// destroys the application, whether this returns or throws.
int Run(const QCoreApplication& application)
{
    const QCommandLineOption port("port",
                                  Translate("The TCP and UDP port; 0 takes a free one. Default: 35321."),
                                  "PORT", QString::number(COptionsInfo::DefaultNetworkPort));
    const QCommandLineOption bind(
        "bind", Translate("The address to listen on; 0.0.0.0 for every network. Default: 127.0.0.1."),
        "ADDRESS", "127.0.0.1");
    // Without the cap, a machine with more processors than MaxServerThreads would fail the check
    // in GetNumber on the default alone, and the server would start there only with --threads
    // given.
    const QCommandLineOption threads(
        "threads", Translate("Render threads. Default: one for each processor."), "COUNT",
        QString::number(std::min(QThread::idealThreadCount(), MaxServerThreads)));
    const QCommandLineOption name(
        "name",
        Translate(
            "The name to report; servers on one machine need names of their own. Default: the host name."),
        "NAME", QSysInfo::machineHostName());
    const QCommandLineOption memory(
        "memory",
        Translate("The most memory in MiB that the work of all clients together, and their requests on the "
                  "way in, may take; a request for more is refused. Default: 2048."),
        "MIB", "2048");
    const QCommandLineOption idle(
        "idle",
        Translate(
            "Hang up on a client that has not taken this server on and has asked for nothing for so many "
            "seconds; 0 for never. Default: 600."),
        "SECONDS", "600");
    const QCommandLineOption connect(
        "connect",
        Translate(
            "Instead of listening, connect to a client that listens for servers, and exit when it hangs up."),
        "HOST");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Translate("Renders images and movie frames for Velmorin.\n"
                  "Clients are not authenticated: open it only to a network that you trust."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({port, bind, threads, name, memory, idle, connect});
    // Handles --help, --version and unknown options by itself and ends the process for them, so
    // nothing below runs in those cases.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);

    // An idle limit of 0 becomes zero seconds, for which a session starts no idle timer.
    const ServerSettings settings{.name = parser.value(name),
                                  .threadCount = GetNumber(parser, threads, {1, MaxServerThreads}),
                                  .idleLimit = std::chrono::seconds(GetNumber(parser, idle, {0, INT_MAX}))};
    // Widened before the shift from MiB to bytes, which an int could not hold: the default of 2048
    // already gives 2147483648, and the upper limit of 1 << 24 gives 2^44.
    const auto memoryMib = static_cast<uint64_t>(GetNumber(parser, memory, {16, 1 << 24}));
    CRenderServer server(settings, memoryMib << 20);
    const int wantedPort = GetNumber(parser, port, {0, COptionsInfo::NetworkPortLimits.max});
    if (parser.isSet(connect)) {
        const QString client = QString("%1:%2").arg(parser.value(connect)).arg(wantedPort);
        // Both handlers are in place before the connection is made. They run from the event loop,
        // when this block's `client` is gone, so each keeps a copy.
        QObject::connect(&server, &CRenderServer::Joined, [client] {
            std::printf("Connected to %s\n", qPrintable(client));
            // Output to a pipe or file is buffered in full, so without the flush a program that
            // waits for this line would not see it while the server runs.
            std::fflush(stdout);
        });
        QObject::connect(&server, &CRenderServer::TurnedAway, [client](bool named) {
            // The client gives no reason. Once it has the name, it turns a server away for that name, or for
            // having as many as it takes; before, it was just gone.
            const QString refusal =
                named ? Translate("%1 turned this server away once it had its name: it may have a server of "
                                  "that name already (servers on one machine need names of their own: see "
                                  "--name), or as many as it takes.")
                      : Translate("%1 hung up before it asked for this server's name.");
            std::fprintf(stderr, "velmorin-server: %s\n", qPrintable(refusal.arg(client)));
        });
        server.ConnectToClient(parser.value(connect), wantedPort);
    } else {
        if (!ParseAddress(parser.value(bind)))
            throw CException(Translate("--bind needs a dotted IPv4 address."));
        // For a wanted port of 0 the two numbers differ, and clients need the one printed here.
        const int actualPort = server.Listen(parser.value(bind), wantedPort);
        std::printf("Listening on %s:%d\n", qPrintable(parser.value(bind)), actualPort);
    }
    std::fflush(stdout);
    // The exit code comes from CRenderServer when it serves a single client: 0 after one that had
    // joined, EXIT_FAILURE after one that turned the server away.
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    LetWritesFailAtFileSizeLimit();
    QCoreApplication application(argc, argv);
    // Set before Run, because the parser takes the name and version for --version from the
    // application.
    QCoreApplication::setApplicationName("velmorin-server");
    QCoreApplication::setApplicationVersion(VELMORIN_VERSION);
    try {
        return Run(application);
    } catch (const CException& error) {
        std::fprintf(stderr, "velmorin-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
