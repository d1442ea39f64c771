#include "tests/support/midi/MidiController.h"

#include "tests/support/Support.h"

#include <QUuid>

#include <RtMidi.h>
#include <jack/jack.h>
#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace {

constexpr char ServerVariable[] = "JACK_DEFAULT_SERVER";

/// Waits until a client can connect and the condition holds for it.
void WaitForServer(const std::function<bool(jack_client_t*)>& condition)
{
    const bool ready = WaitUntil([&] {
        const std::unique_ptr<jack_client_t, int (*)(jack_client_t*)> client(
            jack_client_open("Probe", JackNoStartServer, nullptr), jack_client_close);
        return client && condition(client.get());
    });
    if (!ready)
        throw std::runtime_error("The JACK server did not get ready");
}

}  // namespace

CMidiController::CMidiController()
{
    const QString server = "velmorin-" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    qputenv(ServerVariable, server.toUtf8());
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    jack_set_error_function([](const char*) {});
    // A machine has room for only a few servers, and one that is killed keeps its place.
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // A server that is not synchronous drops the messages of clients that a busy machine makes late.
    m_server.start("jackd", {"--no-realtime", "--sync", "--timeout", "5000", "-n", server, "-d", "dummy"});
    if (!m_server.waitForStarted())
        throw std::runtime_error("jackd is not installed");
    WaitForServer([](jack_client_t*) { return true; });
    Plug();
}

CMidiController::~CMidiController()
{
    Unplug();
    m_server.terminate();
    m_server.waitForFinished();
    qunsetenv(ServerVariable);
}

void CMidiController::Plug()
{
    m_output = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Controller");
    m_output->openVirtualPort("Out");
    WaitForServer([](jack_client_t* client) { return jack_port_by_name(client, Name); });
}

void CMidiController::Unplug()
{
    m_output.reset();
}

void CMidiController::WaitForListener()
{
    WaitForServer(
        [](jack_client_t* client) { return jack_port_connected(jack_port_by_name(client, Name)) > 0; });
}

void CMidiController::Send(const std::vector<unsigned char>& bytes)
{
    m_output->sendMessage(&bytes);
}
