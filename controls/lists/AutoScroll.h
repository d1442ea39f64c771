#pragma once

#include <QObject>
#include <QTimer>

class QAbstractScrollArea;

/// Keeps an area scrolling up or down while something is dragged at its edge. The area's vertical scroll bar
/// must count pixels. UI thread only.
class CAutoScroll : public QObject {
    Q_OBJECT

public:
    explicit CAutoScroll(QAbstractScrollArea* area);

    /// Scrolls as fast as `y`, in the viewport, lies deep in the band of that height along the top or bottom.
    void Follow(int y, int band);
    void SetSpeed(int pixelsPerTick);  ///< Negative goes up. It stops by itself at either end.
    void Stop() { SetSpeed(0); }
    bool IsRunning() const { return m_timer.isActive(); }

signals:
    void Scrolled();  ///< Something else lies under the pointer now.

private:
    void Tick();

    QAbstractScrollArea* m_area;
    QTimer m_timer;
    int m_speed = 0;
};
