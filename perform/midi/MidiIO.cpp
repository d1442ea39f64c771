#include "perform/midi/MidiIO.h"

#include "platform/Folders.h"
#include "platform/Message.h"

#include <QRegularExpression>

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>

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
// RtMidi cannot be told not to. So these two ask first.
bool HasAlsa()
{
    snd_lib_error_set_handler(IgnoreAlsaError);
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
    return true;
}

bool HasJack()
{
    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
    jack_client_t* client = jack_client_open(ProgramName, JackNoStartServer, nullptr);
    if (!client)
        return false;
    jack_client_close(client);
    return true;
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

void AddPorts(RtMidi::Api api, std::vector<Port>& ports)
{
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

std::vector<Port> ListPorts()
{
    std::vector<Port> ports;
    if (HasAlsa())
        AddPorts(RtMidi::LINUX_ALSA, ports);
    if (HasJack())
        AddPorts(RtMidi::UNIX_JACK, ports);
    return ports;
}

/// On the driver's thread. JACK passes on whatever bytes another program wrote.
void MidiInProc(double, std::vector<unsigned char>* received, void* receiver)
{
    const std::vector<unsigned char>& bytes = *received;
    if (bytes.size() < 2 || bytes[0] <= MidiMaximum || bytes[0] >= MidiMessage::System)
        return;
    const MidiMessage message{bytes[0], bytes[1], bytes.size() > 2 ? bytes[2] : uint8_t(0)};
    if (message.data1 <= MidiMaximum && message.data2 <= MidiMaximum)
        CMidiInMsg::Post(static_cast<QObject*>(receiver), message);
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

CMidiIO::CMidiIO() = default;
CMidiIO::~CMidiIO() = default;

QStringList CMidiIO::GetInputDeviceNames()
{
    QStringList names;
    for (const Port& port : ListPorts())
        names.append(port.name);
    return names;
}

bool CMidiIO::OpenInput(const QString& name)
{
    CloseInput();
    try {
        const std::vector<Port> ports = ListPorts();
        if (const auto port = std::ranges::find(ports, name, &Port::name); port != ports.end())
            m_input = Open(*port, this);
        m_errorText = m_input ? QString() : tr("%1 is not connected.").arg(name);
    } catch (const RtMidiError& error) {
        m_errorText = QString::fromStdString(error.getMessage());
    }
    return m_input != nullptr;
}

void CMidiIO::CloseInput()
{
    m_input.reset();
}

void CMidiIO::customEvent(QEvent* event)
{
    if (const MidiMessage* message = CMidiInMsg::From(event))
        emit MidiIn(*message);
}
