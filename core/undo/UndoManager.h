#pragma once

#include "core/undo/Undoable.h"
#include "core/util/ArrayEx.h"

#include <QString>

#include <climits>

/// The stack of an object's edits. A step holds one state, which undo and redo exchange with the object's
/// current one, so the same slot serves both directions. UI thread only.
class CUndoManager {
    Q_DISABLE_COPY_MOVE(CUndoManager)

public:
    explicit CUndoManager(CUndoable* root);
    virtual ~CUndoManager() = default;

    /// Records an edit and drops the redo steps. Edits made by an undo or a redo are ignored.
    void NotifyEdit(CUndoable* object, uint16_t ctrlId, uint16_t code, UndoFlags flags = {});

    void Undo();
    void Redo();
    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_states.GetSize(); }
    /// Of the edit that Undo would take back; 0 without one.
    uint16_t GetUndoCode() const { return CanUndo() ? m_states[m_position - 1].code : 0; }

    const QString& GetUndoTitle() const { return m_undoTitle; }
    const QString& GetRedoTitle() const { return m_redoTitle; }
    void UpdateTitles();

    /// How many steps are kept; negative for all of them.
    void SetLevels(int levels);
    void DiscardAllEdits();
    int GetEditCount() const { return m_editCount; }

protected:
    /// Called with true by the first edit that counts, and with false when all edits are discarded.
    virtual void OnModify(bool /*modified*/) {}

private:
    void SwapState(int index, int newPosition);
    void DropOldest(int count);
    void DropRedoStates();

    CUndoable* m_root;
    CArrayEx<CUndoState> m_states;
    int m_position = 0;  ///< The states below it can be undone, the others redone.
    int m_levels = INT_MAX;
    int m_editCount = 0;
    bool m_swapping = false;
    QString m_undoTitle;
    QString m_redoTitle;
};
