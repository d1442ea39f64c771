#pragma once

#include "core/util/OptionsInfo.h"
#include "core/util/WndTimer.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

class CRenderCycle;
class QAbstractScrollArea;
class QPainter;
struct CBigPoint;

/// The middle of a rectangle, by integer halves.
inline QPoint GetCenter(const QRect& rect)
{
    return {(2 * rect.x() + rect.width()) / 2, (2 * rect.y() + rect.height()) / 2};
}

/// Places and draws a view's image, what stands in for it during a render, the grid and the progress strip.
/// UI thread only.
class CViewPainter : public QObject {
    Q_OBJECT

public:
    CViewPainter(QAbstractScrollArea& area, CRenderCycle& cycle, const COptionsInfo& options);
    ~CViewPainter() override;

    bool IsFitInWindow() const { return m_fitInWindow; }
    void SetFitInWindow(bool on);
    bool IsGridShown() const { return m_grid; }
    void ShowGrid(bool shown);
    /// The image is drawn shifted by minus this offset.
    void SetDragOffset(QPoint offset);

    /// Where the image lies in the viewport.
    QRect GetImageRect() const;
    /// The part of that which can be seen.
    QRect GetVisibleRect() const;
    /// The viewport's pixels to one of the image.
    double GetScale() const;
    /// The last complete frame in the screen's format, which outlasts a change of size. Null before the
    /// first.
    const QImage& GetPicture() const { return m_picture; }

    /// Follows the size of the viewport and of the image.
    void UpdateScrollBars();
    void Paint();

private:
    void OnImageChanged();
    void OnStateChanged();
    QRect GetProgressRect() const;
    double GetPixelsAtZoom1() const;  ///< To one unit of the plane.
    QPointF PlaneToView(const CBigPoint& point) const;
    void DrawImage(QPainter& painter, const QRect& target);
    void DrawStandIn(QPainter& painter, const QRect& target, const QImage& image, const QRect& part) const;
    void DrawPlaneGrid(QPainter& painter, const QRect& target) const;
    void DrawProgress(QPainter& painter) const;

    QAbstractScrollArea& m_area;
    CRenderCycle& m_cycle;
    const COptionsInfo& m_options;
    bool m_fitInWindow;
    bool m_grid;
    QPoint m_dragOffset;
    QImage m_picture;
    QImage m_fitted;  ///< The picture at the size of the window; null until it is needed again.
    CWndTimer m_progressTimer;
    bool m_progressShown = false;  ///< Short renders get no strip.
};
