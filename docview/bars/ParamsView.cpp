/*
 * Mirrors the snapshot of a view in the grid and writes accepted edits back to it. While an edit
 * runs, m_noKeys is set and holds off UpdateFromView, whose SetSnapshot would drop the edit.
 * OnEndEdit applies the rows, then lifts this and fills the grid again.
 */
#include "docview/bars/ParamsView.h"

#include "docview/view/VelmorinView.h"

#include <QWheelEvent>

CParamsView::CParamsView(QWidget* parent)
    : CParamsCtrl(parent)
{
    setEnabled(false);
}

void CParamsView::SetView(CVelmorinView* view)
{
    // Null is let through, so that the grid is also cleared when its view was destroyed and m_view
    // is null already.
    if (view && view == m_view)
        return;
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (view)
        connect(view, &CVelmorinView::EnabledChanged, this, &CParamsView::OnViewEnabled);
    OnViewEnabled(view && view->isEnabled());
}

void CParamsView::OnViewEnabled(bool enabled)
{
    ClearValues();
    UpdateFromView();
    setEnabled(enabled);
}

void CParamsView::UpdateFromView()
{
    if (m_view && !m_noKeys)
        SetSnapshot(m_view->GetSnapshot());
}

void CParamsView::OnBeginEdit()
{
    m_noKeys.emplace(*this);
    CParamsCtrl::OnBeginEdit();
}

void CParamsView::OnEndEdit(bool)
{
    if (m_view && !GetEditedRows().empty())
        ApplyEdits();
    // Must come before the update, which does nothing while m_noKeys is set.
    m_noKeys.reset();
    UpdateFromView();
}

void CParamsView::ApplyEdits()
{
    // A copy, because ClearValues would empty the list if the view's EnabledChanged arrived while
    // the edits are applied.
    const std::vector<int> rows = GetEditedRows();
    // The two shortcuts need a list of exactly one row; if both values change in one pass, they
    // are set together below.
    if (rows == std::vector<int>{CycleLenRow})
        return m_view->SetCycleLength(GetSnapshot().cycleLen, Remember::Item);
    if (rows == std::vector<int>{ColorOfsRow})
        return m_view->SetColorOffset(GetSnapshot().colorOfs, Remember::Item);

    // Only what was typed: the view may have moved on since the grid was filled.
    CSnapshot snapshot = m_view->GetSnapshot();
    for (int row : rows)
        SnapshotParams()[row].set(snapshot, SnapshotParams()[row].get(GetSnapshot()));
    // After several edits, the undo code is that of the row accepted last.
    if (m_view->SetSnapshot(snapshot))
        m_view->SetPendingUndo(SnapshotParams()[rows.back()].undoCode);
}

void CParamsView::wheelEvent(QWheelEvent* event)
{
    if (!m_view || !m_view->ZoomByWheel(*event))
        CParamsCtrl::wheelEvent(event);
}
