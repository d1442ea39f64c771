/*
 * Turns a MIDI setup into text and back: a header with signature and version, then one line of
 * whitespace-separated fields per parameter. ReadText passes each line through SplitFields and
 * ParseRow and takes a row only when all of its fields are valid. Read lets it work on a copy, so
 * that an error halfway leaves the object as it was.
 */
#include "perform/midi/MidiInfo.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <cmath>

namespace {

constexpr char Signature[] = "VelmorinMIDI";
constexpr int Version = 1;

// The columns of a line, in the order in which WriteText puts them out.
enum Field { Key, RangeStart, RangeEnd, Event, Channel, Number, FieldCount };

QStringList SplitFields(const std::optional<QString>& line)
{
    // simplified() makes one space of tabs and runs of spaces, so columns realigned by hand still
    // split. A missing line gives a single empty field, too few for a row.
    return line.value_or(QString()).simplified().split(' ');
}

// Indexes the fields unchecked: the caller must have made sure that there are at least FieldCount.
std::optional<MidiRow> ParseRow(const QStringList& fields)
{
    bool valid = true;
    const auto real = [&](Field field) {
        bool ok = false;
        const double value = fields[field].toDouble(&ok);
        valid = valid && ok && std::isfinite(value);
        return value;
    };
    const auto integer = [&](Field field) {
        bool ok = false;
        const int value = fields[field].toInt(&ok);
        valid = valid && ok;
        return value;
    };
    const MidiRow row{
        real(RangeStart), real(RangeEnd), {MidiEvent(integer(Event)), integer(Channel), integer(Number)}};
    return valid && row.mapping.IsValid() ? std::optional(row) : std::nullopt;
}

}  // namespace

CMidiInfo CMidiInfo::GetDefaults()
{
    CMidiInfo info;
    for (int param = 0; param < MidiParamCount; param++) {
        // Moves the global parameters behind the channels' own: parameter 6 gets place 0 and
        // controller 1, parameter 0 gets place 36 and controller 37.
        const int place = (param + MidiParamCount - MidiGlobalParams) % MidiParamCount;
        info.rows[param] = {0, 1, {MidiEvent::Control, 0, place + 1}};
    }
    return info;
}

bool CMidiInfo::Read(const QString& path)
{
    return ReportErrors([&] {
        // Starting from the present rows lets parameters that the file leaves out keep theirs.
        CMidiInfo read = *this;
        CTextFile::Load(path, [&](CTextFile& file) {
            if (!read.ReadText(file))
                throw CException(tr("%1 has an invalid format.").arg(path));
            return true;
        });
        *this = read;
    });
}

bool CMidiInfo::Write(const QString& path) const
{
    return ReportErrors([&] { CTextFile::Save(path, [this](CTextFile& file) { WriteText(file); }); });
}

bool CMidiInfo::ReadText(CTextFile& file)
{
    const QStringList header = SplitFields(file.ReadLine());
    bool hasVersion = false;
    if (header.value(0) != Signature || header.value(1).toInt(&hasVersion) > Version || !hasVersion)
        return false;

    // Blank lines are only allowed at the end, where editors like to leave them.
    bool blankLines = false;
    while (!file.AtEnd()) {
        const std::optional<QString> line = file.ReadLine();
        if (line && line->trimmed().isEmpty()) {
            blankLines = true;
            continue;
        }
        const QStringList fields = SplitFields(line);
        if (blankLines || fields.size() < FieldCount)
            return false;
        const std::optional<int> param = FindParam(fields[Key]);
        const std::optional<MidiRow> row = ParseRow(fields);
        if (!param || !row)
            return false;
        // If a key is listed twice, the later line wins.
        rows[*param] = *row;
    }
    return true;
}

void CMidiInfo::WriteText(CTextFile& file) const
{
    file.Write(FormatText("%s\t%d\n", Signature, Version));
    for (int param = 0; param < MidiParamCount; param++) {
        const auto& [start, end, mapping] = rows[param];
        file.Write(GetParamKey(param) + FormatText("\t%g\t%g\t%d\t%d\t%d\n", start, end, int(mapping.event),
                                                   mapping.channel, mapping.number));
    }
}
