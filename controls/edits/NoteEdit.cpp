/*
 * Converts between note numbers and names by overriding the text conversions of CNumEdit, which
 * still stores the value and tells of changes. With note mode off, the overrides pass everything
 * on to the base class.
 */
#include "controls/edits/NoteEdit.h"

#include "platform/Text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int NotesPerOctave = 12;
constexpr const char* NoteNames[NotesPerOctave] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                   "F#", "G",  "G#", "A",  "A#", "B"};
// Semitones above C, in the order of the letters A to G.
constexpr int NotesFromAToG[] = {9, 11, 0, 2, 4, 5, 7};

double ReadLeadingInteger(QStringView text)
{
    return double(std::strtol(text.toUtf8().constData(), nullptr, 10));
}

}  // namespace

CNoteEdit::CNoteEdit(QWidget* parent)
    : CNumEdit(parent)
{
    // The base constructor can't reach the override of ValToStr, so its "0" becomes "C0" only
    // here.
    UpdateText();
}

void CNoteEdit::SetNoteMode(bool on)
{
    m_noteMode = on;
    UpdateText();
}

double CNoteEdit::StrToVal(const QString& text) const
{
    if (!m_noteMode)
        return CNumEdit::StrToVal(text);

    QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty() || rest[0].isDigit())
        return ReadLeadingInteger(rest);

    // Clamping keeps the index inside the table, so H reads as G.
    int note = NotesFromAToG[std::clamp(rest[0].toUpper().unicode(), u'A', u'G') - u'A'];
    rest = rest.sliced(1);
    if (rest.startsWith(u'#') || rest.startsWith(u'b', Qt::CaseInsensitive)) {
        note += rest[0] == u'#' ? 1 : -1;
        rest = rest.sliced(1);
    }
    // D#5 gives 2 + 1 + 5 * 12 = 63; a name without an octave is in octave 0.
    return note + ReadLeadingInteger(rest) * NotesPerOctave;
}

QString CNoteEdit::ValToStr(double value) const
{
    if (!m_noteMode || value < 0 || value > INT_MAX)
        return CNumEdit::ValToStr(value);
    const int note = int(value);
    return FormatText("%s%d", NoteNames[note % NotesPerOctave], note / NotesPerOctave);
}

bool CNoteEdit::IsValidChar(QChar character) const
{
    return m_noteMode || CNumEdit::IsValidChar(character);
}
