/*
 * Records edits as states in one list and steps a position through it. NotifyEdit first cuts off
 * what lies above the position, then appends the state from before the edit and drops the oldest
 * one beyond the limit. Undo and Redo both go through SwapState, which blocks NotifyEdit while it
 * restores.
 */
#include "core/undo/UndoManager.h"

#include <QScopedValueRollback>

CUndoManager::CUndoManager(CUndoable* root)
    : m_root(root)
{
}

void CUndoManager::NotifyEdit(CUndoable* object, uint16_t ctrlId, uint16_t code, UndoFlags flags)
{
    if (!object || m_swapping)
        return;
    DropRedoStates();
    // The older state stays, so one undo takes back the whole run of merged edits.
    if (flags.coalesce && CanUndo() && m_states.back().ctrlId == ctrlId && m_states.back().code == code)
        return;
    if (!flags.insignificant && m_editCount++ == 0)
        OnModify(true);
    // Comes after the count, so edits are still counted when no steps are kept.
    if (m_levels == 0)
        return;

    CUndoState state{.payload = {}, .ctrlId = ctrlId, .code = code};
    object->SaveUndoState(state);
    m_undoTitle = object->GetUndoTitle(state);
    m_states.push_back(std::move(state));
    m_position = m_states.GetSize();
    if (m_position > m_levels)
        DropOldest(1);
}

void CUndoManager::Undo()
{
    if (CanUndo() && !m_swapping)
        SwapState(m_position - 1, m_position - 1);
}

void CUndoManager::Redo()
{
    if (CanRedo() && !m_swapping)
        SwapState(m_position, m_position + 1);
}

void CUndoManager::UpdateTitles()
{
    m_undoTitle = m_root && CanUndo() ? m_root->GetUndoTitle(m_states[m_position - 1]) : QString();
    m_redoTitle = m_root && CanRedo() ? m_root->GetUndoTitle(m_states[m_position]) : QString();
}

void CUndoManager::SetLevels(int levels)
{
    m_levels = levels < 0 ? INT_MAX : levels;
    if (m_states.GetSize() <= m_levels)
        return;
    if (m_position < m_levels)
        return DiscardAllEdits();

    // A redo step builds on the one before it. When the oldest steps would take some of those with them,
    // the redo steps go instead.
    if (m_states.GetSize() - m_levels > m_position)
        DropRedoStates();
    // The size is read again, since the redo steps may be gone: with 8 states, position 3 and 3
    // levels, dropping 5 would put the position at -2, so the 5 redo steps went and 0 go here.
    DropOldest(m_states.GetSize() - m_levels);
    UpdateTitles();
}

void CUndoManager::DiscardAllEdits()
{
    m_states.clear();
    m_position = 0;
    m_editCount = 0;
    OnModify(false);
    UpdateTitles();
}

void CUndoManager::SwapState(int index, int newPosition)
{
    const QScopedValueRollback swapping(m_swapping, true);
    // Copied first, as the next line overwrites the slot with the current state.
    const CUndoState saved = m_states[index];
    m_root->SaveUndoState(m_states[index]);
    m_position = newPosition;
    m_root->RestoreUndoState(saved);
    UpdateTitles();
}

void CUndoManager::DropOldest(int count)
{
    m_states.RemoveAt(0, count);
    m_position -= count;
}

void CUndoManager::DropRedoStates()
{
    m_states.resize(m_position);
    m_redoTitle.clear();
}
