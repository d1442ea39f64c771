#pragma once

#include "perform/midi/MidiMessage.h"
#include "perform/midi/MidiParams.h"

#include <QCoreApplication>

#include <array>

class CTextFile;

/// What drives a parameter, and the values that its lowest and its highest position stand for.
struct MidiRow {
    double rangeStart = 0;
    double rangeEnd = 0;
    MidiMapping mapping;

    bool operator==(const MidiRow&) const = default;
};

/// A whole MIDI setup, and its text file. Everything is off in a new one. UI thread only.
class CMidiInfo {
    Q_DECLARE_TR_FUNCTIONS(CMidiInfo)

public:
    std::array<MidiRow, MidiParamCount> rows;

    /// Controllers 1 to 18 of the first MIDI channel play channel A, 19 to 36 B, and 37 to 42 the mixer.
    static CMidiInfo GetDefaults();

    /// Replaces the rows that the file lists. False, after a message and with nothing changed, on failure.
    bool Read(const QString& path);
    bool Write(const QString& path) const;  ///< False after a message.

    bool ReadText(CTextFile& file);  ///< May have changed some rows when it fails.
    void WriteText(CTextFile& file) const;

    bool operator==(const CMidiInfo&) const = default;
};
