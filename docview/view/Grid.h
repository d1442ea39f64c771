// The lines and labels of the complex plane that can be laid over the image. UI thread only.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>

#include <vector>

class QPainter;

struct GridLine {
    double position;  ///< In pixels.
    double value;     ///< Its distance from the origin, in units of the plane.
};

/// The lines from pixel `begin` up to `end` along one axis, a power of two apart in the plane. `origin` is
/// the pixel of the plane's zero and `unit` the pixels to one unit. None when doubles cannot place them.
std::vector<GridLine> GetGridLines(double origin, double unit, int begin, int end);

/// `area` is the part of the image that can be seen; the labels lie along its top and its left.
void DrawGrid(QPainter& painter, const QRect& area, QPointF origin, double unit, const QColor& color);
