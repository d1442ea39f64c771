#include "docview/view/Grid.h"

#include "platform/Text.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

constexpr int MaxUnitExponent = 960;
constexpr double Spacing = 60;
constexpr int LabelMargin = 5;

/// Leaves the label out where it would run into another.
void DrawLabel(QPainter& painter, QPoint corner, double value, QRegion& taken)
{
    const QString text = FormatText("%.4g", value == 0 ? 0.0 : value);  // Never "-0".
    const QRect rect(corner + QPoint(LabelMargin, LabelMargin), painter.fontMetrics().size(0, text));
    if (taken.intersects(rect))
        return;
    taken += rect.adjusted(0, 0, LabelMargin, 0);
    painter.drawText(rect, Qt::TextDontClip, text);
}

}  // namespace

std::vector<GridLine> GetGridLines(double origin, double unit, int begin, int end)
{
    int exponent = 0;
    std::frexp(unit, &exponent);
    if (!std::isfinite(origin) || !std::isfinite(unit) || unit <= 0 || std::abs(exponent) >= MaxUnitExponent)
        return {};

    double step = unit;
    while (unit > Spacing && step > Spacing)
        step /= 2;
    while (unit < Spacing && step < Spacing)
        step *= 2;

    std::vector<GridLine> lines;
    const double phase = std::fmod(origin, step);
    for (double i = std::ceil((begin - phase) / step); i * step + phase < end; i++) {
        const double position = i * step + phase;
        lines.push_back({position, std::abs(position - origin) < step / 2 ? 0 : (position - origin) / unit});
    }
    return lines;
}

void DrawGrid(QPainter& painter, const QRect& area, QPointF origin, double unit, const QColor& color)
{
    if (area.isEmpty())
        return;
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(color, 0));
    QRegion taken;
    for (const GridLine& line : GetGridLines(origin.x(), unit, area.left(), area.right() + 1)) {
        const int x = qRound(line.position);
        painter.drawLine(x, area.top(), x, area.bottom() + 1);
        DrawLabel(painter, {x, area.top()}, line.value, taken);
    }
    for (const GridLine& line : GetGridLines(origin.y(), unit, area.top(), area.bottom() + 1)) {
        const int y = qRound(line.position);
        painter.drawLine(area.left(), y, area.right() + 1, y);
        DrawLabel(painter, {area.left(), y}, -line.value, taken);
    }
    painter.restore();
}
