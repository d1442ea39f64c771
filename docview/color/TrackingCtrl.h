#pragma once

#include <QWidget>

/// The base of the picker's two controls: follows the mouse from a press to its release. UI thread only.
class CTrackingCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CTrackingCtrl(QWidget* parent = nullptr);

    bool IsTracking() const { return m_tracking; }

signals:
    /// The user moved the color. The last one of a drag comes when IsTracking is false again.
    void Changed();

protected:
    virtual void TrackPoint(QPoint point) = 0;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Track(QPoint point, bool goesOn);

    bool m_tracking = false;
};
