#include "perform/midi/MidiIO.h"

#include "platform/Folders.h"
#include "platform/Message.h"

#include <QRegularExpression>
#include <QSocketNotifier>

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using CMidiInMsg = CMessage<UWM_MIDIIN, MidiMessage>;

constexpr char PortName[] = "MIDI In";

struct Port {
    QString name;
    RtMidi::Api api;
    std::string driverName;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// RtMidi and the libraries under it all complain on standard error about a system that is not running, and
// RtMidi cannot be told not to. So ALSA is asked first, and JACK is told to keep quiet.
bool HasAlsa()
{
    snd_lib_error_set_handler(IgnoreAlsaError);
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
    return true;
}

using JackClient = std::unique_ptr<jack_client_t, decltype(&jack_client_close)>;

/// Null when no server runs.
JackClient OpenJackClient()
{
    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
    return {jack_client_open(ProgramName, JackNoStartServer, nullptr), jack_client_close};
}

/// ALSA's names end in the port's address, "20:0", which depends on the order of plugging in.
QString MakeName(RtMidi::Api api, const std::string& driverName, const std::vector<Port>& earlier)
{
    static const QRegularExpression address(R"( \d+:\d+$)");
    QString base = QString::fromStdString(driverName);
    if (api == RtMidi::LINUX_ALSA)
        base.remove(address);
    QString name = base;
    for (int twin = 2; std::ranges::count(earlier, name, &Port::name) > 0; twin++)
        name = QString("%1 #%2").arg(base, QString::number(twin));
    return name;
}

void AddAlsaPorts(std::vector<Port>& ports)
{
    constexpr RtMidi::Api api = RtMidi::LINUX_ALSA;
    try {
        RtMidiIn input(api, ProgramName);
        for (unsigned index = 0, count = input.getPortCount(); index < count; index++) {
            if (const std::string name = input.getPortName(index); !name.empty())
                ports.push_back({MakeName(api, name, ports), api, name});
        }
    } catch (const RtMidiError&) {
        // The system has just gone, and its ports with it.
    }
}

/// Through that client, which may be null when no server runs.
std::vector<Port> ListPorts(jack_client_t* jack)
{
    std::vector<Port> ports;
    if (HasAlsa())
        AddAlsaPorts(ports);
    if (const char** names =
            jack ? jack_get_ports(jack, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput) : nullptr) {
        for (const char** name = names; *name; name++)
            ports.push_back({MakeName(RtMidi::UNIX_JACK, *name, ports), RtMidi::UNIX_JACK, *name});
        jack_free(names);
    }
    return ports;
}

/// Empty for anything but a channel message. Other programs may send whatever bytes they like.
std::optional<MidiMessage> ToChannelMessage(const unsigned char* bytes, size_t size)
{
    if (size < 2 || bytes[0] <= MidiMaximum || bytes[0] >= MidiMessage::System)
        return {};
    const MidiMessage message{bytes[0], bytes[1], size > 2 ? bytes[2] : uint8_t(0)};
    if (message.data1 > MidiMaximum || message.data2 > MidiMaximum)
        return {};
    return message;
}

/// On ALSA's thread of RtMidi, which is joined before its port closes.
void MidiInProc(double, std::vector<unsigned char>* received, void* receiver)
{
    if (const auto message = ToChannelMessage(received->data(), received->size()))
        CMidiInMsg::Post(static_cast<QObject*>(receiver), *message);
}

/// Null when the port is gone. Throws RtMidiError.
std::unique_ptr<RtMidiIn> Open(const Port& port, QObject* receiver)
{
    auto input = std::make_unique<RtMidiIn>(port.api, ProgramName);
    input->setCallback(MidiInProc, receiver);
    for (unsigned index = 0, count = input->getPortCount(); index < count; index++) {
        if (input->getPortName(index) == port.driverName) {
            input->openPort(index, PortName);
            return input;
        }
    }
    return nullptr;
}

}  // namespace

/// A port of our own on a JACK client of its own. JACK's thread only copies what arrives into a ring and
/// knocks on an event counter, so that it takes no lock and asks for no memory: JACK may stop that thread
/// anywhere when the client goes. The client is taken off the server's graph before its port and ring go, so
/// that nothing that thread still uses is freed under it.
class CJackInput {
    Q_DISABLE_COPY_MOVE(CJackInput)

public:
    /// On that client, which it takes over. Null when the source is gone. Throws RtMidiError.
    static std::unique_ptr<CJackInput> Open(JackClient client, const std::string& source, QObject& receiver)
    {
        std::unique_ptr<CJackInput> input(new CJackInput);
        input->m_client = client.release();
        if (!input->m_client || !jack_port_by_name(input->m_client, source.c_str()))
            return nullptr;
        input->m_port =
            jack_port_register(input->m_client, PortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        input->m_ring = jack_ringbuffer_create(RingSize * sizeof(Record));
        input->m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (!input->m_port || !input->m_ring || input->m_wake < 0)
            throw RtMidiError("JACK could not make a port to listen on.", RtMidiError::DRIVER_ERROR);
        jack_ringbuffer_mlock(input->m_ring);

        input->m_notifier = std::make_unique<QSocketNotifier>(input->m_wake, QSocketNotifier::Read);
        QObject::connect(input->m_notifier.get(), &QSocketNotifier::activated, &receiver,
                         [&receiver, input = input.get()] { input->Drain(&receiver); });
        jack_set_process_callback(input->m_client, Process, input.get());
        if (jack_activate(input->m_client) != 0)
            throw RtMidiError("JACK could not start listening.", RtMidiError::DRIVER_ERROR);
        // The source may have gone meanwhile, and then leads nowhere, as one that goes later.
        jack_connect(input->m_client, source.c_str(), jack_port_name(input->m_port));
        return input;
    }

    ~CJackInput()
    {
        if (m_client) {
            jack_deactivate(m_client);
            jack_client_close(m_client);
        }
        m_notifier.reset();
        if (m_wake >= 0)
            close(m_wake);
        if (m_ring)
            jack_ringbuffer_free(m_ring);
    }

private:
    /// The first bytes of an event, and how many it has.
    struct Record {
        std::array<unsigned char, 3> bytes;
        uint8_t size;
    };
    static constexpr size_t RingSize =
        4096;  ///< Records; more than that between two looks of the UI are lost.

    CJackInput() = default;

    /// On JACK's thread.
    static int Process(jack_nframes_t frames, void* arg)
    {
        auto& input = *static_cast<CJackInput*>(arg);
        void* buffer = jack_port_get_buffer(input.m_port, frames);
        bool any = false;
        for (uint32_t index = 0, count = jack_midi_get_event_count(buffer); index < count; index++) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, index) != 0 ||
                jack_ringbuffer_write_space(input.m_ring) < sizeof(Record))
                continue;
            Record record{{}, uint8_t(std::min<size_t>(event.size, 3))};
            std::copy_n(event.buffer, record.size, record.bytes.begin());
            jack_ringbuffer_write(input.m_ring, reinterpret_cast<const char*>(&record), sizeof(Record));
            any = true;
        }
        if (any) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(input.m_wake, &one, sizeof(one));
        }
        return 0;
    }

    /// On the UI thread, in the order of arrival. Posted as the messages of ALSA are, so that no receiver
    /// closes the input while this runs.
    void Drain(QObject* receiver)
    {
        uint64_t knocks;
        [[maybe_unused]] const ssize_t read = ::read(m_wake, &knocks, sizeof(knocks));
        Record record;
        while (jack_ringbuffer_read(m_ring, reinterpret_cast<char*>(&record), sizeof(Record)) ==
               sizeof(Record)) {
            if (const auto message = ToChannelMessage(record.bytes.data(), record.size))
                CMidiInMsg::Post(receiver, *message);
        }
    }

    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    jack_ringbuffer_t* m_ring = nullptr;
    int m_wake = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

CMidiIO::CMidiIO() = default;
CMidiIO::~CMidiIO() = default;

QStringList CMidiIO::GetInputDeviceNames()
{
    QStringList names;
    for (const Port& port : ListPorts(OpenJackClient().get()))
        names.append(port.name);
    return names;
}

bool CMidiIO::OpenInput(const QString& name)
{
    CloseInput();
    try {
        // The client that lists the ports is the one that listens, so that no client of the same name closes
        // just before it opens: JACK now and then refuses such a newcomer.
        JackClient jack = OpenJackClient();
        const std::vector<Port> ports = ListPorts(jack.get());
        const auto port = std::ranges::find(ports, name, &Port::name);
        if (port != ports.end() && port->api == RtMidi::UNIX_JACK)
            m_jackInput = CJackInput::Open(std::move(jack), port->driverName, *this);
        else if (port != ports.end())
            m_input = Open(*port, this);
        m_errorText = IsOpen() ? QString() : tr("%1 is not connected.").arg(name);
    } catch (const RtMidiError& error) {
        m_errorText = QString::fromStdString(error.getMessage());
    }
    return IsOpen();
}

void CMidiIO::CloseInput()
{
    m_input.reset();
    m_jackInput.reset();
}

void CMidiIO::customEvent(QEvent* event)
{
    if (const MidiMessage* message = CMidiInMsg::From(event))
        emit MidiIn(*message);
}
