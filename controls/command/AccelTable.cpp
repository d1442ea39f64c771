#include "controls/command/AccelTable.h"

#include "controls/command/CommandInfo.h"

#include <QKeyEvent>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The keys 1 to 9 and 0 above the letters, as X11 and Wayland number them.
constexpr quint32 ScanCodeOfOne = 10;
constexpr quint32 ScanCodeOfZero = 19;

bool IsPunctuation(Qt::Key key)
{
    return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !QChar::isLetterOrNumber(key);
}

// The letter that a US keyboard has in that place, or 0.
char GetLatinLetter(quint32 scanCode)
{
    constexpr std::pair<quint32, std::string_view> Rows[] = {
        {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& [first, letters] : Rows) {
        if (scanCode >= first && scanCode - first < letters.size())
            return letters[scanCode - first];
    }
    return 0;
}

// What a key press can stand for, the most literal first.
std::vector<QKeyCombination> Meanings(const QKeyEvent& event)
{
    const auto key = static_cast<Qt::Key>(event.key());
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    std::vector<QKeyCombination> meanings{QKeyCombination(modifiers, key)};

    // Shift+1 arrives as Shift+"!", and on a French keyboard Ctrl+1 arrives as Ctrl+"&".
    const quint32 scanCode = event.nativeScanCode();
    if (scanCode >= ScanCodeOfOne && scanCode <= ScanCodeOfZero) {
        const int digit = scanCode == ScanCodeOfZero ? 0 : static_cast<int>(scanCode - ScanCodeOfOne) + 1;
        meanings.emplace_back(modifiers, static_cast<Qt::Key>(Qt::Key_0 + digit));
    }
    // A Cyrillic or Greek keyboard has none of our letters.
    if (const char letter = GetLatinLetter(scanCode);
        letter && key > Qt::Key_ydiaeresis && key < Qt::Key_Escape)
        meanings.emplace_back(modifiers, static_cast<Qt::Key>(letter));
    // On a German keyboard, Shift is merely how "=" is typed.
    if (modifiers.testFlag(Qt::ShiftModifier) && IsPunctuation(key))
        meanings.emplace_back(modifiers & ~Qt::ShiftModifier, key);
    return meanings;
}

}  // namespace

CAccelTable CAccelTable::Standard()
{
    std::vector<ACCEL> entries;
    for (const CommandInfo& info : AllCommands()) {
        for (const QKeySequence& key : info.Keys())
            entries.push_back({key[0], info.id});
    }
    return CAccelTable(std::move(entries));
}

CAccelTable::CAccelTable(std::vector<ACCEL> entries)
    : m_entries(std::move(entries))
{
}

std::optional<CommandId> CAccelTable::Translate(const QKeyEvent& event) const
{
    for (const QKeyCombination key : Meanings(event)) {
        const auto entry = std::ranges::find(m_entries, key, &ACCEL::key);
        if (entry != m_entries.end())
            return entry->command;
    }
    return std::nullopt;
}

CAccelTable FilterAccelerators(const CAccelTable& table, std::span<const AccelFilterRow> filter,
                               bool keepByDefault)
{
    std::vector<ACCEL> entries = table.GetAcceleratorEntries();
    for (ACCEL& entry : entries) {
        bool keep = keepByDefault;
        for (const AccelFilterRow& row : filter) {
            if (row.first <= entry.command && entry.command <= row.last)
                keep = row.keep;
        }
        if (!keep)
            entry.command = CommandId::None;
    }
    return CAccelTable(std::move(entries));
}
