#pragma once

#include "perform/midi/MidiInfo.h"

#include <QObject>

/// The MIDI setup in use: which message drives which parameter, and what each last received. UI thread only.
class CMidiSetup : public QObject {
    Q_OBJECT

public:
    CMidiSetup();  ///< With the defaults.

    const CMidiInfo& GetInfo() const { return m_info; }
    void SetInfo(const CMidiInfo& info);

    /// A parameter that had this mapping is switched off: one message drives one parameter.
    void SetMapping(int param, MidiMapping mapping);
    void SetRange(int param, double start, double end);
    /// Where a file gave one mapping to several parameters, the last of them.
    std::optional<int> GetMappedParam(MidiMapping source) const;

    int GetLastValue(int param) const { return m_lastValues[param]; }
    void SetLastValue(int param, int value) { m_lastValues[param] = value; }

signals:
    void InfoReplaced();
    void MappingChanged(int param);

private:
    CMidiInfo m_info = CMidiInfo::GetDefaults();
    std::array<int, MidiParamCount> m_lastValues;
};
