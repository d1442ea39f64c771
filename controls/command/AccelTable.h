#pragma once

#include "controls/command/CommandId.h"

#include <QKeyCombination>

#include <optional>
#include <span>
#include <vector>

class QKeyEvent;

struct ACCEL {
    QKeyCombination key;
    CommandId command;  ///< None: the key is taken, and does nothing.
};

struct AccelFilterRow {
    bool keep;
    CommandId first;
    CommandId last = first;
};

/// Which key gives which command. A value; an empty table takes no key.
class CAccelTable {
public:
    /// The keys of all commands.
    static CAccelTable Standard();

    CAccelTable() = default;
    explicit CAccelTable(std::vector<ACCEL> entries);

    const std::vector<ACCEL>& GetAcceleratorEntries() const { return m_entries; }

    /// The command of the first entry that the key press means, whatever the keyboard layout.
    std::optional<CommandId> Translate(const QKeyEvent& event) const;

private:
    std::vector<ACCEL> m_entries;
};

/// A copy in which the keys of dropped commands do nothing. The last row that covers a command decides.
CAccelTable FilterAccelerators(const CAccelTable& table, std::span<const AccelFilterRow> filter,
                               bool keepByDefault);
