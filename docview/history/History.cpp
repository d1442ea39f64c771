/*
 * Edits a list of snapshots whose items carry their own selection flag, and reports the results by
 * signals. Select and ClearSelection change flags silently; the public methods around them emit
 * Changed. Cut, Delete, Paste and Move emit Editing, while the steps they are built from do not,
 * so undo and redo can use those steps without recording them again. InsertItem and DeleteItem
 * adjust m_current so that it stays with its item.
 */
#include "docview/history/History.h"

#include "controls/dialogs/Clipboard.h"
#include "platform/Archive.h"

#include <algorithm>
#include <utility>

namespace {

CClipboard Clipboard()
{
    return CClipboard("Velmorin_1_0");
}

void LoadSnapshots(CArchive& archive, std::vector<CRefPtr<CSnapshot>>& snapshots)
{
    // Each snapshot joins the list before it is read, so a failure can leave a partly read one at
    // the end; the caller must then discard the list.
    for (uint32_t count = archive.ReadCount(1); count > 0; count--)
        snapshots.emplace_back(MakeRef<CSnapshot>())->Serialize(archive);
}

}  // namespace

CRefPtr<CSnapshot> CHistory::GetCurSnapshot() const
{
    return IsValid(m_current) ? GetSnapshot(m_current) : nullptr;
}

int CHistory::Find(const CRefPtr<CSnapshot>& snapshot) const
{
    const auto item = std::ranges::find(m_items, snapshot, &CHistoryItem::snapshot);
    return item == m_items.end() ? -1 : int(item - m_items.begin());
}

void CHistory::SetCurItem(int index, bool recolorOnly)
{
    if (index == m_current)
        return;
    // The item is current before ShowRequested goes out, so a slot that asks for the current item
    // gets the new one.
    MarkCurItem(index);
    if (IsValid(index)) {
        EnsureVisible(index);
        emit ShowRequested(GetSnapshot(index), recolorOnly);
    }
}

void CHistory::MarkCurItem(int index)
{
    m_current = IsValid(index) ? index : -1;
    emit Changed();
}

void CHistory::ShowItem(int index, Undoable undoable)
{
    DeselectAll();
    // Sent before the current item changes, while the old one can still be recorded.
    if (undoable == Undoable::Yes && index != m_current)
        emit Editing(UndoCode::RenderHistory);
    SetCurItem(index, true);
}

void CHistory::SetItems(std::vector<CHistoryItem> items, int current)
{
    m_items = std::move(items);
    m_mark = m_lastChanged = -1;
    MarkCurItem(current);
    EnsureVisible(m_current);
}

void CHistory::AppendItem(CHistoryItem item)
{
    m_items.push_back(std::move(item));
    MarkCurItem(GetCount() - 1);
    EnsureVisible(m_current);
}

void CHistory::ReplaceLastItem(CRefPtr<CSnapshot> snapshot)
{
    // Needs a non-empty history: back() on an empty vector is undefined.
    m_items.back().snapshot = std::move(snapshot);
    emit Changed();
}

void CHistory::SetZoomRectShown(int index, bool shown)
{
    if (!IsValid(index))
        return;
    m_items[index].showZoomRect = shown;
    emit Changed();
}

bool CHistory::HasSelection() const
{
    return std::ranges::any_of(m_items, &CHistoryItem::selected);
}

std::vector<int> CHistory::GetSelection() const
{
    std::vector<int> indices;
    for (int index = 0; index < GetCount(); index++) {
        if (m_items[index].selected)
            indices.push_back(index);
    }
    return indices;
}

std::vector<CSnapshot> CHistory::CopySelection() const
{
    std::vector<CSnapshot> snapshots;
    for (int index : GetSelection())
        snapshots.push_back(*GetSnapshot(index));
    return snapshots;
}

void CHistory::Select(int index, bool selected)
{
    if (!IsValid(index))
        return;
    m_items[index].selected = selected;
    m_lastChanged = index;
}

void CHistory::ClearSelection()
{
    for (CHistoryItem& item : m_items)
        item.selected = false;
}

void CHistory::SelectItem(int index, bool selected)
{
    Select(index, selected);
    emit Changed();
}

void CHistory::ToggleItem(int index)
{
    m_mark = index;
    SelectItem(index, !m_items[index].selected);
}

void CHistory::SelectOnly(int index)
{
    SetSelection({index});
}

void CHistory::SelectRange(int to)
{
    ClearSelection();
    // Without a valid mark the range starts at item 0. With the mark at 5 and `to` at 2, items 2
    // to 5 are selected.
    m_mark = std::max(GetSelectionMark(), 0);
    for (int index = std::min(m_mark, to); index <= std::max(m_mark, to); index++)
        Select(index, true);
    // The loop runs upward and may end at the mark, so `to` is selected once more to make it the
    // last changed.
    SelectItem(to);
    EnsureVisible(to);
}

void CHistory::SelectAll()
{
    m_mark = 0;
    for (int index = 0; index < GetCount(); index++)
        Select(index, true);
    emit Changed();
}

void CHistory::DeselectAll()
{
    ClearSelection();
    emit Changed();
}

void CHistory::SetSelection(const std::vector<int>& indices)
{
    ClearSelection();
    for (int index : indices) {
        Select(index, true);
        m_mark = index;
    }
    emit Changed();
    if (!indices.empty())
        EnsureVisible(indices.front());
}

bool CHistory::Copy() const
{
    const std::vector<int> selection = GetSelection();
    bool written = false;
    return !selection.empty() && ReportErrors([&] {
        written = Clipboard().Write(CArchive::StoreBytes([&](CArchive& archive) {
            archive.WriteCount(selection.size());
            for (int index : selection)
                GetSnapshot(index)->Serialize(archive);
        }));
    }) && written;
}

bool CHistory::Cut()
{
    // Nothing is deleted unless the copy succeeded. Editing then goes out while the items are
    // still there.
    if (!Copy())
        return false;
    emit Editing(UndoCode::CutHistory);
    DeleteSelected();
    return true;
}

bool CHistory::Delete()
{
    if (!HasSelection())
        return false;
    emit Editing(UndoCode::DeleteHistory);
    DeleteSelected();
    return true;
}

bool CHistory::CanPaste()
{
    return Clipboard().IsAvailable();
}

bool CHistory::Paste()
{
    const std::optional<QByteArray> bytes = Clipboard().Read();
    std::vector<CRefPtr<CSnapshot>> snapshots;
    const auto load = [&] {
        CArchive::LoadBytes(*bytes, tr("Clipboard"),
                            [&](CArchive& archive) { LoadSnapshots(archive, snapshots); });
    };
    // The order matters: load dereferences bytes, so it may run only once bytes is known to hold a
    // value. Up to here the history is untouched.
    if (!bytes || !ReportErrors(load) || snapshots.empty())
        return false;

    ClearSelection();
    const int first = IsValid(m_mark) ? m_mark : GetCount();
    int index = first;
    for (const CRefPtr<CSnapshot>& snapshot : snapshots)
        InsertItem(index++, {.snapshot = snapshot, .selected = true});
    m_mark = m_lastChanged = first;
    // Unlike in Cut and Delete, this comes after the change, when the pasted items are in place
    // and are the only selected ones.
    emit Editing(UndoCode::PasteHistory);
    EnsureVisible(first, index - first);
    return true;
}

bool CHistory::Move(int index)
{
    const std::vector<int> selection = GetSelection();
    if (selection.empty())
        return false;
    // Items 2, 3 and 4 give 4 - 2 + 1 = 3, the size, so they are a block, and dropping it at 2 to
    // 5 would change nothing. A selection with gaps is moved in any case, since the move closes it
    // up.
    const bool isBlock = selection.back() - selection.front() + 1 == int(selection.size());
    if (isBlock && index >= selection.front() && index <= selection.back() + 1)
        return false;

    // Set first so that a slot of Editing can read it from GetDropTarget.
    m_dropTarget = index;
    emit Editing(UndoCode::MoveHistory);
    MoveSelection(index);
    return true;
}

bool CHistory::CanRenderSelected() const
{
    return IsValid(m_mark) && HasSelection() && GetSelection() != std::vector{m_current};
}

void CHistory::RenderSelected()
{
    if (!CanRenderSelected())
        return;
    if (const std::vector<int> selection = GetSelection(); selection.size() == 1)
        ShowItem(selection.front(), Undoable::Yes);
    else
        emit BatchRenderRequested();
}

void CHistory::InsertItem(int index, CHistoryItem item)
{
    index = std::clamp(index, 0, GetCount());
    m_items.insert(m_items.begin() + index, std::move(item));
    // An item inserted at the current index pushes the current one back by one.
    if (m_current >= index)
        m_current++;
    emit Changed();
}

void CHistory::DeleteItem(int index)
{
    if (!IsValid(index))
        return;
    m_items.erase(m_items.begin() + index);
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        m_current--;
    // The rectangle on the new last item no longer leads anywhere.
    if (index == GetCount() && index > 0)
        m_items.back().showZoomRect = false;
    emit Changed();
}

std::vector<CHistoryItem> CHistory::TakeItems(const std::vector<int>& indices)
{
    std::vector<CHistoryItem> taken;
    for (int index : indices) {
        // Each deletion moves the later items down by one: for 1 and 4, the second is at 3 by
        // then. This works only for ascending indices.
        index -= int(taken.size());
        if (!IsValid(index))
            break;
        taken.push_back(m_items[index]);
        DeleteItem(index);
    }
    return taken;
}

void CHistory::DeleteSelected()
{
    TakeItems(GetSelection());
}

void CHistory::MoveSelection(int index)
{
    const std::vector<int> selection = GetSelection();
    const CRefPtr<CSnapshot> current = GetCurSnapshot();
    // Selected items ahead of the target are gone before the insertion. With 1 and 4 moved to 3,
    // one lies ahead, so they go in from 2 on.
    index -= int(std::ranges::lower_bound(selection, index) - selection.begin());
    m_mark = m_lastChanged = index;
    {
        // A window that saw the history get shorter in between would lose its scroll position.
        const QSignalBlocker blocker(this);
        for (CHistoryItem& item : TakeItems(selection))
            InsertItem(index++, std::move(item));
    }
    // TakeItems clears or shifts m_current, so the current item is found again by its snapshot.
    // This also sends one Changed in place of the blocked ones.
    MarkCurItem(Find(current));
}
