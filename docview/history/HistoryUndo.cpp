/*
 * Fills and replays the states behind undo and redo of a view's history and palette. Record
 * notifies the undo manager, SaveUndoState puts into a state what its code needs, and
 * RestoreUndoState picks the inverse or the repeat by the code and by value1. Deleting, pasting
 * and moving keep one payload, from the first save, for both directions. A rendered edit has no
 * payload until it is undone, when the snapshot about to be removed is stored for the redo.
 */
#include "docview/history/HistoryUndo.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

namespace {

/// What restoring a state will do. It is kept in value1; value2 is the current item at the time of the save.
enum Phase { New, Undoes, Redoes };

struct CPaletteUndoState : CRefObj {
    DPalette palette;
};

// The index is the item's place in the list with the other recorded items present.
struct CHistoryItemEx {
    CHistoryItem item;
    int index;
};

struct CClipboardUndoState : CRefObj {
    std::vector<CHistoryItemEx> items;
};

// Both the indices and the target count positions in the list as it was before the move.
struct CMoveUndoState : CRefObj {
    std::vector<int> indices;
    int target = 0;
};

template <class Payload>
Payload& MakePayload(CUndoState& state)
{
    const CRefPtr<Payload> payload = MakeRef<Payload>();
    state.payload = payload;
    return *payload;
}

}  // namespace

CHistoryUndo::CHistoryUndo(CHistory& history, const DPalette& palette)
    : m_history(history)
    , m_palette(palette)
    , m_manager(this)
{
    SetUndoManager(&m_manager);
    connect(&history, &CHistory::Editing, this, [this](UndoCode code) { Record(code); });
}

void CHistoryUndo::Record(UndoCode code, bool coalesce)
{
    NotifyUndoableEdit(uint16_t(code), {.coalesce = coalesce});
    // Also when no state was saved: the edit was merged into the last one, or undo is switched off.
    emit Modified();
}

// Requires that nothing is left to redo and that the last item is current, so that a merge can't
// swallow a state that was undone or an item the user has moved away from.
bool CHistoryUndo::CanCoalesce(UndoCode code) const
{
    return m_manager.CanUndo() && !m_manager.CanRedo() && UndoCode(m_manager.GetUndoCode()) == code &&
           m_history.GetCount() > 0 && m_history.GetCurItem() == m_history.GetCount() - 1;
}

void CHistoryUndo::SaveUndoState(CUndoState& state)
{
    // The phase goes from New to Undoes, then alternates between Redoes and Undoes with each
    // further save.
    const auto phase = Phase(state.value1);
    state.value1 = phase == Undoes ? Redoes : Undoes;
    state.value2 = m_history.GetCurItem();

    switch (UndoCode(state.code)) {
    case UndoCode::EditPalette:
        MakePayload<CPaletteUndoState>(state).palette = m_palette;
        break;
    case UndoCode::DeleteHistory:
    case UndoCode::CutHistory:
    case UndoCode::PasteHistory:
        // Taken from the selection, which therefore has to be the items that are deleted or pasted
        // at the time of the first save.
        if (phase == New) {
            auto& payload = MakePayload<CClipboardUndoState>(state);
            for (int index : m_history.GetSelection())
                payload.items.push_back({m_history.GetItems()[index], index});
        }
        break;
    case UndoCode::MoveHistory:
        if (phase == New) {
            auto& payload = MakePayload<CMoveUndoState>(state);
            payload.indices = m_history.GetSelection();
            payload.target = m_history.GetDropTarget();
        }
        break;
    case UndoCode::RenderHistory:
        break;
    default:
        // UndoRender is going to delete the last item, so its snapshot has to be kept now for
        // RedoRender.
        if (phase == Undoes && m_history.GetCount() > 0)
            state.payload = m_history.GetItems().back().snapshot;
    }
}

void CHistoryUndo::RestoreUndoState(const CUndoState& state)
{
    const bool undo = state.value1 == Undoes;
    switch (UndoCode(state.code)) {
    case UndoCode::EditPalette:
        emit PaletteRestored(state.GetPayload<CPaletteUndoState>()->palette);
        break;
    // Each save notes the current item in value2, so undo and redo are the same step here.
    case UndoCode::RenderHistory:
        m_history.ShowItem(state.value2, CHistory::Undoable::No);
        break;
    case UndoCode::DeleteHistory:
    case UndoCode::CutHistory:
        undo ? ReinsertItems(state) : RemoveItems(state);
        break;
    case UndoCode::PasteHistory:
        undo ? RemoveItems(state) : ReinsertItems(state);
        break;
    case UndoCode::MoveHistory:
        undo ? UndoMove(state) : RedoMove(state);
        break;
    default:
        undo ? UndoRender(state) : RedoRender(state);
    }
    emit Modified();
}

QString CHistoryUndo::GetUndoTitle(const CUndoState& state)
{
    return GetUndoCodeTitle(UndoCode(state.code));
}

// Goes from the highest index down, so that a deletion doesn't shift the items still to be
// deleted.
void CHistoryUndo::RemoveItems(const CUndoState& state)
{
    m_history.DeselectAll();
    for (const CHistoryItemEx& recorded :
         state.GetPayload<CClipboardUndoState>()->items | std::views::reverse)
        m_history.DeleteItem(recorded.index);
}

// Goes from the lowest index up: with C and E taken from A B C D E, C returns at 2 and only then
// is 4 the right place for E. The current item is set last, as value2 counts the complete list.
// The payload must hold at least one item.
void CHistoryUndo::ReinsertItems(const CUndoState& state)
{
    const std::vector<CHistoryItemEx>& items = state.GetPayload<CClipboardUndoState>()->items;
    m_history.DeselectAll();
    for (const auto& [item, index] : items) {
        if (index == m_history.GetCount())
            m_history.SetZoomRectShown(index - 1, true);
        m_history.InsertItem(index, item);
    }
    m_history.SetCurItem(state.value2);
    m_history.EnsureVisible(items.front().index, items.back().index - items.front().index + 1);
}

// Finds the moved block and puts its items back one by one. For indices 1 and 3 dropped at 5, two
// of them lay before the target, so the block starts at 5 - 2 = 3 and covers 3 and 4. The indices
// must be ascending, both for the search and for the insertions.
void CHistoryUndo::UndoMove(const CUndoState& state)
{
    const CMoveUndoState& move = *state.GetPayload<CMoveUndoState>();
    // Held by snapshot because the indices change while items are taken out and put back.
    const CRefPtr<CSnapshot> current = m_history.GetCurSnapshot();
    const int start =
        move.target - int(std::ranges::lower_bound(move.indices, move.target) - move.indices.begin());
    const auto block = std::views::iota(start, start + int(move.indices.size()));

    auto index = move.indices.begin();
    for (CHistoryItem& item : m_history.TakeItems({block.begin(), block.end()}))
        m_history.InsertItem(*index++, std::move(item));
    m_history.MarkCurItem(m_history.Find(current));
    m_history.SetSelection(move.indices);
    m_history.EnsureVisible(move.indices.front(), move.indices.back() - move.indices.front() + 1);
}

void CHistoryUndo::RedoMove(const CUndoState& state)
{
    const CMoveUndoState& move = *state.GetPayload<CMoveUndoState>();
    m_history.SetSelection(move.indices);
    m_history.MoveSelection(move.target);
    m_history.EnsureVisible(m_history.GetSelectionMark());
}

// Showing the earlier item must not be undoable itself, or undoing would record a new edit.
void CHistoryUndo::UndoRender(const CUndoState& state)
{
    m_history.DeleteItem(m_history.GetCount() - 1);
    if (UndoCode(state.code) == UndoCode::ApplyPalette)
        emit PaletteUnapplied();
    else if (m_history.IsValid(state.value2))
        m_history.ShowItem(state.value2, CHistory::Undoable::No);
}

void CHistoryUndo::RedoRender(const CUndoState& state)
{
    const int index = m_history.GetCount();
    m_history.SetZoomRectShown(index - 1, true);
    if (CSnapshot* snapshot = state.GetPayload<CSnapshot>()) {
        m_history.InsertItem(index, {.snapshot = CRefPtr(snapshot), .showZoomRect = false});
        m_history.ShowItem(index, CHistory::Undoable::No);
    }
}
