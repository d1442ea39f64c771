#pragma once

#include "controls/command/KeyRouter.h"
#include "controls/edits/RectTrackerEx.h"
#include "core/util/OptionsInfo.h"
#include "core/util/WndTimer.h"
#include "docview/view/ViewContext.h"

#include <QObject>
#include <QPoint>

#include <optional>

class CNavigator;
class CRenderCycle;
class CViewPainter;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

/// Turns the mouse and the arrow keys into moves through the plane: the hand, the marquee, continuous zoom
/// and the wheel. Points are in the viewport. UI thread only.
class CMouseTools : public QObject {
    Q_OBJECT

public:
    CMouseTools(QWidget& viewport, CRenderCycle& cycle, CNavigator& navigator, CViewPainter& painter,
                const COptionsInfo& options, const IViewHost& host);

    /// Whether the image must hold still, for the hand or the marquee.
    bool IsDragging() const { return m_hand.has_value() || m_marquee.IsTracking(); }
    /// Ends what the mouse is doing, as if it had never begun where that is possible.
    void Abort();
    void UpdateCursor();

    void OnPress(const QMouseEvent& event);
    void OnMove(const QMouseEvent& event);
    void OnRelease(const QMouseEvent& event);
    /// These two return false for an event that is not theirs.
    bool OnKey(const QKeyEvent& event);
    bool ZoomByWheel(const QWheelEvent& event);

private:
    enum class Direction { None, In, Out };

    struct HandDrag {
        HandDrag(QPoint point, const QWidget& widget)
            : start(point)
            , detachedKeys(widget)
        {
        }
        QPoint start;
        CScopedAccelerators detachedKeys;
    };

    void BeginHandDrag();
    void EndHandDrag(QPoint end);
    void ZoomToBand(const QRect& band);
    void SetContinuousZoom(Direction direction);
    void StepContinuousZoom();

    QWidget& m_viewport;
    CRenderCycle& m_cycle;
    CNavigator& m_navigator;
    CViewPainter& m_painter;
    const COptionsInfo& m_options;
    const IViewHost& m_host;
    CRectTrackerEx m_marquee;
    std::optional<HandDrag> m_hand;
    QPoint m_pointer;
    Direction m_direction = Direction::None;
    bool m_zoomed = false;  ///< The continuous zoom has taken a step.
    CWndTimer m_zoomTimer;
    int m_wheelDelta = 0;  ///< What has been gathered towards the next notch.
};
