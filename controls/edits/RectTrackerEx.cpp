/*
 * Lets the user drag out a rectangle over a widget and reports it through Finished.
 * TrackRubberBand puts an event filter on the whole application, and mouse moves then resize the
 * band. Releasing the left button, pressing another, Escape and Cancel all lead to Finish, which
 * takes the filter off. An empty rectangle stands for a mere click or a cancelled drag.
 */
#include "controls/edits/RectTrackerEx.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int ClickTolerance = 2;
constexpr int MinimumSide = 8;

}  // namespace

CRectTrackerEx::CRectTrackerEx(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
    , m_band(new QRubberBand(QRubberBand::Rectangle, owner))
{
    m_band->hide();
}

void CRectTrackerEx::TrackRubberBand(QPoint start)
{
    m_start = start;
    m_tracking = m_skip = true;
    qApp->installEventFilter(this);
}

void CRectTrackerEx::Cancel()
{
    if (m_tracking)
        Finish({});
}

bool CRectTrackerEx::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // While a button is down, the events keep going to the child that it was pressed on.
        if (!watched->isWidgetType() || !m_owner->isAncestorOf(static_cast<QWidget*>(watched)))
            return false;
        OnMouse(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::ShortcutOverride:
        // An accepted override arrives as an ordinary key press instead of setting off a shortcut,
        // so Escape reaches the case below.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            Cancel();
        return true;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::EnabledChange:
        if (watched == m_owner)
            Cancel();  // The release may never arrive.
        return false;
    default:
        return false;
    }
}

QRect CRectTrackerEx::AdjustRect(QPoint corner)
{
    const QPoint span = corner - m_start;
    // Once the pointer has gone more than 2 pixels away, m_skip stays false, and coming back to
    // the start no longer makes it a click.
    m_skip = m_skip && std::max(std::abs(span.x()), std::abs(span.y())) <= ClickTolerance;
    if (m_skip)
        return {};
    const int width = std::max(std::abs(span.x()), MinimumSide);
    const int height = std::max(std::abs(span.y()), MinimumSide);
    // Grows from the start towards the pointer. From (100, 100) to (90, 103), the width is 10 and
    // the height is raised to 8, so the rectangle begins at (90, 100).
    return {m_start.x() - (span.x() < 0 ? width : 0), m_start.y() - (span.y() < 0 ? height : 0), width,
            height};
}

void CRectTrackerEx::OnMouse(const QMouseEvent& event)
{
    // The event may belong to a child with coordinates of its own, so the way leads through global
    // ones.
    const QRect band = AdjustRect(m_owner->mapFromGlobal(event.globalPosition().toPoint()));
    if (event.type() == QEvent::MouseMove) {
        m_band->setGeometry(band);
        m_band->setVisible(!band.isEmpty());
        m_band->raise();
    } else {
        const bool released = event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton;
        Finish(released ? band : QRect());
    }
}

void CRectTrackerEx::Finish(const QRect& band)
{
    qApp->removeEventFilter(this);
    m_tracking = false;
    m_band->hide();
    // Comes last, so that a handler can start the next tracking without having it undone here.
    emit Finished(band);
}
