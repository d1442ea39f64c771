/*
 * Holds the active setup and keeps a newly assigned source from driving two parameters. Changes to
 * mappings and whole replacements are signalled; changes to ranges and last values are not, so
 * whoever shows those must refresh them itself.
 */
#include "perform/midi/MidiSetup.h"

namespace {

// Off matches nothing, not even another Off, so unmapped parameters never clash.
bool IsSameSource(MidiMapping a, MidiMapping b)
{
    return a.event != MidiEvent::Off && a.event == b.event && a.channel == b.channel &&
           (a.event == MidiEvent::Pitch || a.number == b.number);
}

}  // namespace

CMidiSetup::CMidiSetup()
{
    m_lastValues.fill(MidiCenter);
}

void CMidiSetup::SetInfo(const CMidiInfo& info)
{
    m_info = info;
    emit InfoReplaced();
}

void CMidiSetup::SetMapping(int param, MidiMapping mapping)
{
    for (int other = 0; other < MidiParamCount; other++) {
        if (other != param && IsSameSource(m_info.rows[other].mapping, mapping)) {
            // Only the event is cleared; channel and number stay.
            m_info.rows[other].mapping.event = MidiEvent::Off;
            emit MappingChanged(other);
        }
    }
    if (m_info.rows[param].mapping != mapping) {
        m_info.rows[param].mapping = mapping;
        emit MappingChanged(param);
    }
}

void CMidiSetup::SetRange(int param, double start, double end)
{
    m_info.rows[param].rangeStart = start;
    m_info.rows[param].rangeEnd = end;
}

std::optional<int> CMidiSetup::GetMappedParam(MidiMapping source) const
{
    // Counts down so that the last of several duplicates wins.
    for (int param = MidiParamCount - 1; param >= 0; param--) {
        if (IsSameSource(m_info.rows[param].mapping, source))
            return param;
    }
    return std::nullopt;
}
