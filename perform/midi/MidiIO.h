#pragma once

#include "perform/midi/MidiMessage.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CJackInput;
class RtMidiIn;

/// One MIDI input port of ALSA or of JACK. It never starts a JACK server, and says nothing when either system
/// is missing. UI thread only; the drivers' threads do no more than hand messages to it.
class CMidiIO : public QObject {
    Q_OBJECT

public:
    CMidiIO();
    ~CMidiIO() override;

    /// The ports that are there now, under names that stay the same when a device is plugged in again.
    static QStringList GetInputDeviceNames();

    /// In place of the port that is open. On failure none is, and GetErrorText says why.
    bool OpenInput(const QString& name);
    void CloseInput();
    bool IsOpen() const { return m_input || m_jackInput; }
    const QString& GetErrorText() const { return m_errorText; }

signals:
    /// Every channel message, in the order of arrival.
    void MidiIn(MidiMessage message);

protected:
    void customEvent(QEvent* event) override;

private:
    QString m_errorText;
    std::unique_ptr<RtMidiIn> m_input;  ///< An ALSA port.
    std::unique_ptr<CJackInput> m_jackInput;
};
