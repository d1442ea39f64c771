#pragma once

#include "core/undo/UndoState.h"

#include <QString>

class CUndoManager;

struct UndoFlags {
    bool coalesce = false;       ///< Merges with the last edit when that is of the same kind.
    bool insignificant = false;  ///< Does not count as a modification.
};

/// An object whose edits can be undone. UI thread only.
class CUndoable {
public:
    virtual ~CUndoable() = default;

    void SetUndoManager(CUndoManager* manager) { m_undoManager = manager; }

    /// Tells the manager, if there is one, of an edit. It asks at once for the state to come back to.
    void NotifyUndoableEdit(uint16_t code, UndoFlags flags = {});

    /// Fills in the payload and the values. On undo and redo the state still holds what it held before.
    virtual void SaveUndoState(CUndoState& state) = 0;
    virtual void RestoreUndoState(const CUndoState& state) = 0;
    virtual QString GetUndoTitle(const CUndoState& state) = 0;

private:
    CUndoManager* m_undoManager = nullptr;
};
