/*
 * Keeps one object's commands as a list of id ranges. Add stores a single command as a range of
 * one whose handler drops the index, and Find returns the first range that holds the id.
 */
#include "controls/command/CommandTarget.h"

#include <algorithm>
#include <utility>

void CCommandTarget::Add(CommandId id, std::function<void()> handler, Updater update)
{
    AddRange(
        id, id, [run = std::move(handler)](int) { run(); }, std::move(update));
}

void CCommandTarget::AddRange(CommandId first, CommandId last, std::function<void(int index)> handler,
                              Updater update)
{
    Q_ASSERT_X(!Find(first) && !Find(last), "CCommandTarget", "the command has a handler already");
    m_entries.push_back({first, last, std::move(handler), std::move(update)});
}

const CCommandTarget::Entry* CCommandTarget::Find(CommandId id) const
{
    const auto found = std::ranges::find_if(
        m_entries, [id](const Entry& entry) { return entry.first <= id && id <= entry.last; });
    // The pointer leads into the vector, so a later Add may leave it dangling.
    return found == m_entries.end() ? nullptr : &*found;
}
