// What each command is called, and how it is reached. Any thread.
#pragma once

#include "controls/command/CommandId.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <span>

struct CommandInfo {
    CommandId id;
    const char* name;  ///< The action's object name: the enumerator's.
    const char* text;
    const char* prompt;
    const char* keys = "";  ///< "Ctrl+Z; Alt+Backspace". Menus show the first.
    const char* icon = nullptr;
    CommandId last = id;  ///< A list of recent entries is one row, and `text` stands in while it is empty.

    QString Text() const;
    QString Prompt() const;
    QList<QKeySequence> Keys() const;
};

std::span<const CommandInfo> AllCommands();

/// The row that holds the id. Every id but None has one.
const CommandInfo& GetCommandInfo(CommandId id);
