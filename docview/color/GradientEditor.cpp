/*
 * Edits a gradient together with one selection flag per point and the index of the current point;
 * between calls, m_current is NoPoint exactly when nothing is selected. Code that inserts, removes
 * or reorders points must bring the flags along, through DeselectAll or Sort. Recoloring goes
 * through EditSelection and sends LookChanged alone. Inserting, deleting and moving a single point
 * end in OnGradientChanged, which restores even spacing, if that is on, before Changed goes out.
 */
#include "docview/color/GradientEditor.h"

#include "core/palette/GradientIter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void CGradientEditor::SetGradient(const CGradient& gradient)
{
    m_gradient = gradient;
    DeselectAll();
}

DRGB CGradientEditor::GetColor(double pos) const
{
    return CGradientIter(m_gradient).GetColor(pos);
}

bool CGradientEditor::HasSelection() const
{
    return std::ranges::any_of(m_selected, std::identity());
}

std::vector<int> CGradientEditor::GetSelection() const
{
    std::vector<int> indices;
    for (int index = 0; index < m_selected.GetSize(); index++) {
        if (m_selected[index])
            indices.push_back(index);
    }
    return indices;
}

// Unselecting makes a point current too while others remain selected: with 2 and 4 selected,
// unselecting 4 leaves 4 current. A call that changes nothing leaves the current point alone.
void CGradientEditor::SetSelected(int index, bool selected)
{
    if (m_selected[index] == selected)
        return;
    m_selected[index] = selected;
    m_current = HasSelection() ? index : NoPoint;
    emit LookChanged();
}

void CGradientEditor::DeselectAll()
{
    m_selected.assign(m_gradient.size(), false);
    m_current = NoPoint;
    emit LookChanged();
}

void CGradientEditor::Select(int index)
{
    DeselectAll();
    if (index != NoPoint)
        SetSelected(index, true);
    Notify();
}

void CGradientEditor::ClickSelect(int index)
{
    if (!IsSelected(index)) {
        Select(index);
        return;
    }
    m_current = index;
    Notify();
}

void CGradientEditor::ToggleSelect(int index)
{
    SetSelected(index, !IsSelected(index));
    Notify();
}

// The current point stays the anchor: from 3, a range to 1 selects 1 to 3, and a following one to
// 5 selects 3 to 5.
void CGradientEditor::SelectRange(int index)
{
    if (m_current == NoPoint) {
        Select(index);
        return;
    }
    for (int i = 0; i < m_selected.GetSize(); i++)
        m_selected[i] = i >= std::min(index, m_current) && i <= std::max(index, m_current);
    emit LookChanged();
}

void CGradientEditor::SelectAll()
{
    for (int index = 0; index < m_selected.GetSize(); index++)
        SetSelected(index, true);
}

void CGradientEditor::SetSelectionColor(const Components& color)
{
    EditSelection([&](CGradientPt& point) { point.color = color; });
}

void CGradientEditor::InvertSelectionColor()
{
    EditSelection([this](CGradientPt& point) { point.InvertColor(m_gradient.IsHLS()); });
}

void CGradientEditor::RotateSelectionHue(double turns)
{
    EditSelection([&](CGradientPt& point) { point.RotateHue(m_gradient.IsHLS(), turns); });
}

void CGradientEditor::ReverseSelectionCycle()
{
    // A whole turn down or up: 0.25 becomes -0.75, and the next use brings it back. color[0] is a
    // hue only in HLS.
    EditSelection([](CGradientPt& point) { point.color[0] += point.color[0] >= 0 ? -1 : 1; });
}

void CGradientEditor::SetColorModel(ColorModel model)
{
    // The loop takes the points to be in the other model, so a call for the present one must stop
    // here.
    if (model == m_gradient.colorModel)
        return;
    for (CGradientPt& point : m_gradient) {
        if (model == ColorModel::HLS)
            point.Set(RGBToHLS(point.AsRGB()));
        else
            point.Set(HLSToRGB(point.AsHLS()));
    }
    m_gradient.colorModel = model;
    Notify();
}

void CGradientEditor::MoveSelection(double pos)
{
    const std::vector<int> selection = GetSelection();
    if (selection.empty())
        return;
    if (!IsSelected(m_current))
        m_current = selection.front();
    if (selection.size() == 1) {
        SetPosition(m_current, pos);
        return;
    }

    // The points are sorted, so limiting the outer two limits all. With 0.2, 0.5 and 0.9 selected
    // and 0.5 current, a move to 0.8 wants 0.3 but gets 0.1, which gives 0.3, 0.6 and 1.
    const double wanted = pos - m_gradient[m_current].pos;
    const double delta = wanted >= 0 ? std::min(wanted, 1 - m_gradient[selection.back()].pos)
                                     : std::max(wanted, -m_gradient[selection.front()].pos);
    if (delta == 0)
        return;
    EditSelection([delta](CGradientPt& point) { point.pos += delta; });
    Sort();
    Notify();
}

void CGradientEditor::RotatePositions(double delta)
{
    delta -= std::floor(delta);
    if (delta == 0 || m_gradient.empty())
        return;

    // The points that pass the end come round in front of the others. That holds too for a point at 1, which
    // lands on the one from 0: rounding must not swap them, or the hard edge between them would turn round.
    const double firstPos = m_gradient.front().pos + delta;
    int staying = 0;
    for (CGradientPt& point : m_gradient) {
        point.pos += delta;
        if (point.pos < 1)
            staying++;
        else
            point.pos = std::min(std::fmod(point.pos, 1), firstPos);
    }
    // The points were sorted, so `staying` is the index of the first that wrapped. With points at
    // 0, 0.5 and 1, a delta of 0.25 gives 0.25, 0.75 and 0.25, and Sort(2) puts the old last one
    // in front.
    Sort(staying);
    emit LookChanged();
}

void CGradientEditor::InsertPoint(CGradientPt point)
{
    // Must come before DeselectAll, which clears the current point that this reads.
    point.pos = ChoosePosition(point.pos);
    const int index = m_gradient.FindForward(point.pos, 0);
    m_gradient.InsertAt(index, point);
    DeselectAll();
    SetSelected(index, true);
    OnGradientChanged();
}

void CGradientEditor::DeleteSelected()
{
    // From the back, so that a removal doesn't shift the indices still to come.
    for (int index = m_selected.GetSize() - 1; index >= 0; index--) {
        if (m_selected[index])
            m_gradient.RemoveAt(index);
    }
    DeselectAll();
    OnGradientChanged();
}

void CGradientEditor::SetSpaceEvenly(bool on)
{
    if (on == m_gradient.spaceEvenly)
        return;
    // Switching it off leaves the points where they are; their earlier positions aren't kept.
    m_gradient.spaceEvenly = on;
    OnGradientChanged();
}

/// Moves the only selected point. It stops short of the points that are there already.
void CGradientEditor::SetPosition(int index, double pos)
{
    CGradientPt point = m_gradient[index];
    if (pos == point.pos)
        return;
    m_gradient.RemoveAt(index);
    // The search starts at the old place. When the last of four points is taken out, index 3 is
    // past the three that are left, hence the min.
    const int newIndex = pos > point.pos
                             ? m_gradient.FindForward(pos, index)
                             : m_gradient.FindBackward(pos, std::min(index, m_gradient.GetSize() - 1));
    point.pos = pos;
    m_gradient.InsertAt(newIndex, point);
    DeselectAll();
    SetSelected(newIndex, true);
    OnGradientChanged();
}

// The first point goes to 0 and the second to 1, whatever is wanted. From then on AnyPosition,
// being negative, is resolved from the current point: with 0, 0.4 and 1, both the middle and the
// last one give 0.7.
double CGradientEditor::ChoosePosition(double wanted) const
{
    if (m_gradient.size() < 2)
        return m_gradient.empty() ? 0 : 1;
    if (wanted >= 0)
        return wanted;
    if (m_current == NoPoint)
        return m_gradient.front().pos == 0 ? 1 : 0;
    const int neighbor = m_current + 1 < m_gradient.GetSize() ? m_current + 1 : m_current - 1;
    return (m_gradient[m_current].pos + m_gradient[neighbor].pos) / 2;
}

void CGradientEditor::EditSelection(const std::function<void(CGradientPt&)>& edit)
{
    // An edit that moves points must be followed by Sort.
    for (const int index : GetSelection())
        edit(m_gradient[index]);
    emit LookChanged();
}

/// Points at the same position keep the order that they have when counted round from `first`.
void CGradientEditor::Sort(int first)
{
    std::vector<int> order(m_gradient.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::rotate(order, order.begin() + first);
    std::ranges::stable_sort(order, {}, [this](int index) { return m_gradient[index].pos; });

    // order[index] is the old place of the point that goes to index. The loop overwrites what it
    // still has to read, so it reads from copies.
    const CGradient points = m_gradient;
    const CArrayEx<bool> selected = m_selected;
    const int current = m_current;
    for (int index = 0; index < points.GetSize(); index++) {
        m_gradient[index] = points[order[index]];
        m_selected[index] = selected[order[index]];
        if (order[index] == current)
            m_current = index;
    }
}

void CGradientEditor::OnGradientChanged()
{
    if (m_gradient.spaceEvenly)
        m_gradient.SpaceEvenly(true);
    Notify();
}

void CGradientEditor::Notify()
{
    emit LookChanged();
    emit Changed();
}
