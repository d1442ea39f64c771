#pragma once

#include "core/palette/Palette.h"
#include "core/undo/UndoManager.h"
#include "core/undo/Undoable.h"
#include "docview/history/History.h"
#include "docview/history/UndoCode.h"

#include <QObject>

/// A view's undo and redo. Most edits end in a render that appends a history item, and are undone by taking
/// that item away again; edits of the history itself, and of the palette, carry what they changed.
/// UI thread only.
class CHistoryUndo : public QObject, private CUndoable {
    Q_OBJECT

public:
    /// `palette` is the view's, and is only read.
    CHistoryUndo(CHistory& history, const DPalette& palette);

    /// Call it before the item of a rendered edit is appended, and before the palette changes.
    void Record(UndoCode code, bool coalesce = false);
    /// Whether the last edit is of this kind, and the item that it made is still the current one.
    bool CanCoalesce(UndoCode code) const;

    void Undo() { m_manager.Undo(); }
    void Redo() { m_manager.Redo(); }
    const CUndoManager& GetManager() const { return m_manager; }
    void SetLevels(int levels) { m_manager.SetLevels(levels); }

signals:
    /// An edit, an undo or a redo has changed the document.
    void Modified();
    /// The view is to take this palette, without a history item.
    void PaletteRestored(const DPalette& palette);
    /// Applying the palette was undone: the view keeps it, as edits that are not applied.
    void PaletteUnapplied();

private:
    void SaveUndoState(CUndoState& state) override;
    void RestoreUndoState(const CUndoState& state) override;
    QString GetUndoTitle(const CUndoState& state) override;

    void RemoveItems(const CUndoState& state);
    void ReinsertItems(const CUndoState& state);
    void UndoMove(const CUndoState& state);
    void RedoMove(const CUndoState& state);
    void UndoRender(const CUndoState& state);
    void RedoRender(const CUndoState& state);

    CHistory& m_history;
    const DPalette& m_palette;
    CUndoManager m_manager;
};
