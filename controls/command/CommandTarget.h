#pragma once

#include "controls/command/CmdUI.h"
#include "controls/command/CommandId.h"

#include <functional>
#include <vector>

/// The commands that one object handles. The object holds it as a member and fills it once:
///
///     m_commands.Add(CommandId::ViewGrid, [this] { ShowGrid(!m_grid); },
///                    [this](CCmdUI& ui) { ui.SetCheck(m_grid); });
///
/// Nobody reports changes of state: update functions are asked whenever it matters, so they must be cheap and
/// change nothing. A command without one is always enabled. A handler may destroy its own target. UI thread
/// only.
class CCommandTarget {
public:
    using Updater = std::function<void(CCmdUI& ui)>;

    struct Entry {
        CommandId first;
        CommandId last;
        std::function<void(int index)> handler;
        Updater update;
    };

    void Add(CommandId id, std::function<void()> handler, Updater update = {});
    /// The handler is given id - first, and so is the update function, as CCmdUI::Index.
    void AddRange(CommandId first, CommandId last, std::function<void(int index)> handler,
                  Updater update = {});

    const Entry* Find(CommandId id) const;

private:
    std::vector<Entry> m_entries;
};
