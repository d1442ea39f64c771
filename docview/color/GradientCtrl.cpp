/*
 * Draws a gradient as a strip with a marker below it for each point, and turns mouse input into
 * calls on the gradient editor. A press sets m_drag to the kind of drag, moves act according to
 * it, and EndDrag closes it whether by release, hiding or disabling. Repaints follow the editor's
 * LookChanged. A drag that moves points or rotates them is reported by one Changed at its end,
 * while PointMoved and ColorPicked are sent along the way.
 */
#include "docview/color/GradientCtrl.h"

#include "controls/icons/Icons.h"
#include "core/palette/GradientIter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MarkerSize = 6;         // From the apex to the base, and to either side.
constexpr int MarkerBandHeight = 16;  // With room below the markers to start a rubber band in.
constexpr int StripHeightInLines = 2;
constexpr int DragThreshold = 2;

}  // namespace

CGradientCtrl::CGradientCtrl(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::ClickFocus);  // What was typed for one point must not go to the next.
    setAccessibleName(tr("Gradient"));
    connect(&m_editor, &CGradientEditor::LookChanged, this, qOverload<>(&QWidget::update));
    // The editor's changes during a drag are not passed on; EndDrag reports them together.
    connect(&m_editor, &CGradientEditor::Changed, this, [this] {
        if (m_drag == Drag::None)
            emit Changed();
    });
}

void CGradientCtrl::SetGradient(const CGradient& gradient)
{
    // A running drag is dropped, not finished through EndDrag, which would emit Changed for a
    // gradient that is about to be replaced.
    m_drag = Drag::None;
    unsetCursor();
    m_editor.SetGradient(gradient);
}

QRect CGradientCtrl::GetStripRect() const
{
    // Leaves room for half a marker at either end. In a control 213 wide the strip is 200 wide
    // from x 6, and the marker at position 1 covers x 200 to 212, the last column.
    return rect().adjusted(MarkerSize, 0, -MarkerSize - 1, -MarkerBandHeight);
}

QRect CGradientCtrl::GetMarkerRect(int index) const
{
    const QRect strip = GetStripRect();
    // A point whose position lies outside 0 to 1 still gets a marker, at the nearer end.
    const double pos = std::clamp(m_editor.GetGradient()[index].pos, 0.0, 1.0);
    const int x = strip.left() + int(std::lrint(strip.width() * pos));
    return {x - MarkerSize, strip.height() + 1, 2 * MarkerSize + 1, MarkerSize + 1};
}

int CGradientCtrl::HitTest(QPoint point) const
{
    for (int index = 0; index < m_editor.GetGradient().GetSize(); index++) {
        // Where markers overlap, the one with the lowest index is hit.
        if (GetMarkerRect(index).contains(point))
            return index;
    }
    return CGradientEditor::NoPoint;
}

double CGradientCtrl::PosFromX(int x) const
{
    const QRect strip = GetStripRect();
    // Beyond the strip's ends the position stays 0 or 1, so a drag may leave the control. With the
    // strip 200 wide from x 6, an x of 56 gives 0.25.
    return std::clamp(double(x - strip.left()) / strip.width(), 0.0, 1.0);
}

QSize CGradientCtrl::sizeHint() const
{
    const int height = StripHeightInLines * fontMetrics().height() + MarkerBandHeight;
    return {height, height};
}

bool CGradientCtrl::event(QEvent* event)
{
    // Also reached when no drag is running; EndDrag then just resets the cursor.
    if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange)
        EndDrag();  // No release will come.
    return QWidget::event(event);
}

void CGradientCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isEnabled() && !m_editor.GetGradient().empty()) {
        DrawStrip(painter);
        DrawMarkers(painter);
    } else {
        painter.setPen(palette().mid().color());
        painter.drawRect(GetStripRect().adjusted(0, 0, -1, -1));
    }
}

void CGradientCtrl::mousePressEvent(QMouseEvent* event)
{
    const int hit = HitTest(event->pos());
    // Another button pressed during a drag does not disturb it.
    if (m_drag != Drag::None)
        return;
    if (event->button() != Qt::LeftButton) {
        // A right click on a marker that is already selected leaves the selection as it is, so
        // several points can stay selected.
        if (event->button() == Qt::RightButton && hit != CGradientEditor::NoPoint &&
            !m_editor.IsSelected(hit))
            m_editor.Select(hit);
        return;
    }

    m_dragX = event->pos().x();
    if (hit != CGradientEditor::NoPoint) {
        PressMarker(hit, event->modifiers());
    } else if (GetStripRect().contains(event->pos(), true)) {
        PressStrip(m_dragX, event->modifiers());
    } else {
        // A press on neither a marker nor the strip clears the selection unless Ctrl is held, and
        // is ignored so that Qt offers it to the parent widget.
        if (!(event->modifiers() & Qt::ControlModifier))
            m_editor.DeselectAll();
        event->ignore();
    }
}

void CGradientCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    // Small movements still count as a click: after a press at x 100 the move starts at 97 or 103.
    if (m_drag == Drag::OnMarker && std::abs(x - m_dragX) > DragThreshold) {
        m_drag = Drag::Moving;
        // Kept so that EndDrag can put the flag back; the points move freely in between. The state
        // is now Moving, so this same event already moves them below.
        m_wasSpacedEvenly = m_editor.GetGradient().spaceEvenly;
        m_editor.SetSpaceEvenly(false);
    }

    if (m_drag == Drag::Moving) {
        m_editor.MoveSelection(PosFromX(x));
        emit PointMoved();
    } else if (m_drag == Drag::Picking) {
        emit ColorPicked(m_editor.GetColor(PosFromX(x)));
    } else if (m_drag == Drag::Rotating) {
        // The editor gets the step since the last event, not since the press, which is why m_dragX
        // moves along. Outside the strip both positions are clamped to the same end, so the step
        // is 0.
        m_editor.RotatePositions(PosFromX(x) - PosFromX(m_dragX));
        m_dragX = x;
    }
}

void CGradientCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Read before EndDrag, which resets m_drag.
    const bool wasClick = m_drag == Drag::OnMarker;
    EndDrag();
    const int hit = HitTest(event->pos());
    // A plain click selects its marker on release, as a press may still turn into a drag of the
    // selection. With Shift or Ctrl the press has already done the selecting.
    if (wasClick && hit != CGradientEditor::NoPoint &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        m_editor.Select(hit);
}

void CGradientCtrl::PressMarker(int index, Qt::KeyboardModifiers keys)
{
    if (keys & Qt::ShiftModifier)
        m_editor.SelectRange(index);
    else if (keys & Qt::ControlModifier)
        m_editor.ToggleSelect(index);
    else
        m_editor.ClickSelect(index);
    // Not yet a move; mouseMoveEvent makes it one past the threshold.
    m_drag = Drag::OnMarker;
}

void CGradientCtrl::PressStrip(int x, Qt::KeyboardModifiers keys)
{
    m_editor.DeselectAll();
    if (keys & Qt::ControlModifier) {
        m_drag = Drag::Rotating;
        setCursor(Qt::SizeHorCursor);
    } else {
        m_drag = Drag::Picking;
        setCursor(LoadCursor(Cursor::Pick, *this));
        // Sent at the press too, so that a click without movement picks a color.
        emit ColorPicked(m_editor.GetColor(PosFromX(x)));
    }
}

void CGradientCtrl::EndDrag()
{
    // Done while m_drag is still Moving, so that a Changed from the editor is held back and the
    // move is reported once, below.
    if (m_drag == Drag::Moving)
        m_editor.SetSpaceEvenly(m_wasSpacedEvenly);
    // Reset before the signal, so that a slot that calls back into this control finds no drag
    // running.
    const Drag ended = std::exchange(m_drag, Drag::None);
    unsetCursor();
    if (ended == Drag::Moving || ended == Drag::Rotating)
        emit Changed();
}

void CGradientCtrl::DrawStrip(QPainter& painter) const
{
    const QRect strip = GetStripRect();
    // One row of pixels is enough, as drawImage stretches it over the strip's height. It is as
    // wide as the strip in device pixels: 200 at a scale of 1.5 gives 300 colors.
    QImage line(qRound(strip.width() * devicePixelRatio()), 1, QImage::Format_RGB32);
    CGradientIter colors(m_editor.GetGradient());
    for (int x = 0; x < line.width(); x++)
        line.setPixelColor(x, 0, ToQColor(colors.GetColor(double(x) / line.width()).ToColorRef()));
    painter.drawImage(strip, line);
}

void CGradientCtrl::DrawMarkers(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    // The selected markers are drawn in a second pass, so that they lie on top where markers
    // overlap.
    for (const bool selected : {false, true}) {
        // The Active group is named so that the markers keep their color when the window loses
        // focus.
        painter.setBrush(selected ? Qt::white : palette().color(QPalette::Active, QPalette::Highlight));
        for (int index = 0; index < m_editor.GetGradient().GetSize(); index++) {
            if (m_editor.IsSelected(index) != selected)
                continue;
            // Half a pixel inwards, the thin outline runs through pixel centers and stays sharp
            // under antialiasing.
            const QRectF box = QRectF(GetMarkerRect(index)).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.drawPolygon(
                QPolygonF({{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()}));
        }
    }
}
