#pragma once

#include <cstdint>

/// The kinds of message that can be mapped. The numbers are stored in setup files.
enum class MidiEvent { Off, Control, Note, Pitch };

inline constexpr int MidiEventCount = 4;
inline constexpr int MidiChannelCount = 16;
inline constexpr int MidiNumberCount = 128;  ///< Of controllers, and of notes.
inline constexpr int MidiCenter = 64;        ///< The middle of a data byte's range.
inline constexpr int MidiMaximum = 127;

/// Where messages come from: one knob, key or wheel.
struct MidiMapping {
    MidiEvent event = MidiEvent::Off;
    int channel = 0;  ///< Counts from 0.
    int number = 0;   ///< Means nothing for a pitch wheel.

    bool IsValid() const
    {
        return int(event) >= 0 && int(event) < MidiEventCount && channel >= 0 && channel < MidiChannelCount &&
               number >= 0 && number < MidiNumberCount;
    }
    bool operator==(const MidiMapping&) const = default;
};

/// A channel message as it comes over the wire.
struct MidiMessage {
    enum Status : uint8_t { NoteOn = 0x90, ControlChange = 0xB0, PitchBend = 0xE0, System = 0xF0 };

    uint8_t status = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;

    /// Its event is Off for a message of any other kind.
    MidiMapping GetSource() const
    {
        const int channel = status % MidiChannelCount;
        switch (status - channel) {
        case NoteOn:
            return {MidiEvent::Note, channel, data1};
        case ControlChange:
            return {MidiEvent::Control, channel, data1};
        case PitchBend:
            return {MidiEvent::Pitch, channel, 0};
        default:
            return {};
        }
    }
};
