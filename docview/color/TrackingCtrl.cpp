/*
 * Turns the left button's press, the moves after it and its release into calls of TrackPoint, each
 * followed by Changed; Track updates the flag before both.
 */
#include "docview/color/TrackingCtrl.h"

#include <QMouseEvent>

CTrackingCtrl::CTrackingCtrl(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);  // So that a field that was being typed in commits first.
}

bool CTrackingCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange)
        m_tracking = false;  // No release will come.
    return QWidget::event(event);
}

void CTrackingCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Track(event->pos(), true);
}

void CTrackingCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking)
        Track(event->pos(), true);
}

void CTrackingCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Another button's release leaves the drag running, and a release after a hide no longer moves
    // the color.
    if (m_tracking && event->button() == Qt::LeftButton)
        Track(event->pos(), false);
}

void CTrackingCtrl::Track(QPoint point, bool goesOn)
{
    m_tracking = goesOn;
    TrackPoint(point);
    emit Changed();
}
