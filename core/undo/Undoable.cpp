/*
 * Forwards an object's edits to its manager, with control id 0.
 */
#include "core/undo/Undoable.h"

#include "core/undo/UndoManager.h"

void CUndoable::NotifyUndoableEdit(uint16_t code, UndoFlags flags)
{
    if (m_undoManager)
        m_undoManager->NotifyEdit(this, 0, code, flags);
}
