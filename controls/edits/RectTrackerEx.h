#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QRubberBand;
class QWidget;

/// Draws a rubber band from a button press to its release. Meanwhile it takes the owner's mouse events, the
/// release included, and all keys. Esc or another button cancels. UI thread only.
class CRectTrackerEx : public QObject {
    Q_OBJECT

public:
    explicit CRectTrackerEx(QWidget* owner);

    void TrackRubberBand(QPoint start);  ///< Call it on the left button's press; returns at once.
    bool IsTracking() const { return m_tracking; }
    void Cancel();

signals:
    /// The band in the owner's coordinates, normalised. Empty after a mere click, and when cancelled.
    void Finished(const QRect& band);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect AdjustRect(QPoint corner);
    void OnMouse(const QMouseEvent& event);
    void Finish(const QRect& band);

    QWidget* m_owner;
    QRubberBand* m_band;
    QPoint m_start;
    bool m_tracking = false;
    bool m_skip = true;  ///< The pointer has not yet moved further than it does during a click.
};
