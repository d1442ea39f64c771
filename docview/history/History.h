#pragma once

#include "core/snapshot/Snapshot.h"
#include "docview/history/HistoryItem.h"
#include "docview/history/UndoCode.h"

#include <QObject>

#include <vector>

/// A view's history without its window: the items, the selection, and the current item, which is the one
/// that the view shows. An index of -1 means none. UI thread only.
class CHistory : public QObject {
    Q_OBJECT

public:
    enum class Undoable : bool { No, Yes };

    int GetCount() const { return int(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < GetCount(); }
    const std::vector<CHistoryItem>& GetItems() const { return m_items; }
    /// Whoever changes what a snapshot looks like calls NotifyItemsChanged.
    const CRefPtr<CSnapshot>& GetSnapshot(int index) const { return m_items[index].snapshot; }
    void NotifyItemsChanged() { emit Changed(); }
    int Find(const CRefPtr<CSnapshot>& snapshot) const;

    int GetCurItem() const { return m_current; }
    CRefPtr<CSnapshot> GetCurSnapshot() const;  ///< Null without a current item.
    /// Makes the item current and has the view show it, unless it is current already.
    void SetCurItem(int index, bool recolorOnly = false);
    /// Makes the item current for a view that shows it already.
    void MarkCurItem(int index);
    /// Deselects all and shows the item, recoloring where that is enough.
    void ShowItem(int index, Undoable undoable);

    void SetItems(std::vector<CHistoryItem> items, int current);
    /// The new item becomes current, but is not shown: the caller has the image.
    void AppendItem(CHistoryItem item);
    void ReplaceLastItem(CRefPtr<CSnapshot> snapshot);
    void SetZoomRectShown(int index, bool shown);

    bool HasSelection() const;
    std::vector<int> GetSelection() const;
    std::vector<CSnapshot> CopySelection() const;
    /// The anchor of a range selection: the item last clicked.
    int GetSelectionMark() const { return IsValid(m_mark) ? m_mark : -1; }
    /// Where the keys go on from.
    int GetLastChanged() const { return m_lastChanged; }
    void SelectItem(int index, bool selected = true);
    void ToggleItem(int index);
    void SelectOnly(int index);
    void SelectRange(int to);
    void SelectAll();
    void DeselectAll();
    void SetSelection(const std::vector<int>& indices);

    // The edits of the user, which can be undone. False when there was nothing to do.
    bool Copy() const;
    bool Cut();
    bool Paste();
    bool Delete();
    /// Moves the selected items in front of the item at `index`.
    bool Move(int index);
    static bool CanPaste();
    /// Whether the selection is more than the item that the view shows already.
    bool CanRenderSelected() const;
    void RenderSelected();

    // The steps of those edits, for undo and redo.
    void InsertItem(int index, CHistoryItem item);
    void DeleteItem(int index);
    /// Deletes the items at these ascending indices, and returns them.
    std::vector<CHistoryItem> TakeItems(const std::vector<int>& indices);
    void DeleteSelected();
    void MoveSelection(int index);
    /// The index of the move that is being recorded.
    int GetDropTarget() const { return m_dropTarget; }
    void EnsureVisible(int index, int count = 1) { emit RevealRequested(index, count); }

signals:
    /// Anything: the items, the selection or the current item.
    void Changed();
    void RevealRequested(int index, int count);
    void ShowRequested(CRefPtr<CSnapshot> snapshot, bool recolorOnly);
    /// RenderSelected found several items.
    void BatchRenderRequested();
    /// Now is the moment to record this edit for undo.
    void Editing(UndoCode code);

private:
    void Select(int index, bool selected);
    void ClearSelection();

    std::vector<CHistoryItem> m_items;
    int m_current = -1;
    int m_mark = -1;
    int m_lastChanged = -1;
    int m_dropTarget = -1;
};
