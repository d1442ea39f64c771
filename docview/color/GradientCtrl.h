#pragma once

#include "docview/color/GradientEditor.h"

#include <QWidget>

/// A strip that shows a gradient, with a marker under it for each point. Markers are clicked and dragged; a
/// drag on the strip picks colors from it, or with Ctrl rotates it. Presses that hit neither go on to the
/// parent. UI thread only.
class CGradientCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CGradientCtrl(QWidget* parent = nullptr);

    CGradientEditor& Editor() { return m_editor; }
    const CGradientEditor& Editor() const { return m_editor; }
    void SetGradient(const CGradient& gradient);  ///< Ends a drag too.

    QRect GetStripRect() const;
    QRect GetMarkerRect(int index) const;
    int HitTest(QPoint point) const;  ///< The first marker there, or NoPoint.
    double PosFromX(int x) const;
    bool IsMovingPoints() const { return m_drag == Drag::Moving; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Changed();     ///< As the editor's, but held back during a drag, and sent at its end.
    void PointMoved();  ///< A step of a drag.
    void ColorPicked(const DRGB& color);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, OnMarker, Moving, Picking, Rotating };

    void PressMarker(int index, Qt::KeyboardModifiers keys);
    void PressStrip(int x, Qt::KeyboardModifiers keys);
    void EndDrag();
    void DrawStrip(QPainter& painter) const;
    void DrawMarkers(QPainter& painter) const;

    CGradientEditor m_editor;
    Drag m_drag = Drag::None;
    int m_dragX = 0;  ///< Where the button went down; while rotating, the last step.
    bool m_wasSpacedEvenly = false;
};
