/*
 * Keeps a histogram taken from a view and paints it as columns, with an optional labelled axis
 * behind them. Changes to the histogram or the display options only schedule a repaint, and
 * paintEvent works out the columns from the stored counts at the current size. A resize or a new
 * scaling therefore needs no new count from the view.
 */
#include "docview/bars/LevelsCtrl.h"

#include "docview/view/VelmorinView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize DefaultSize = {400, 87};
constexpr int MinAxisSpacing = 32;
constexpr int LabelMargin = 2;
constexpr float AxisOpacity = 0.55F;

}  // namespace

CLevelsCtrl::CLevelsCtrl(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("Levels");
    setAccessibleName(tr("Histogram of escape times"));
    setFrameStyle(StyledPanel | Sunken);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void CLevelsCtrl::Update(const CVelmorinView& view)
{
    // Schedules the repaint, and leaves bucketCount at 0, which paints no histogram, in case the
    // view has none to give.
    Clear();
    if (view.GetHistogram(m_histogram.counts, m_histogram.maxCount))
        m_histogram.bucketCount = view.GetSnapshot().quality;
}

void CLevelsCtrl::Clear()
{
    m_histogram = {};
    update();
}

void CLevelsCtrl::SetScalingType(LevelsScaling scaling)
{
    m_scaling = scaling;
    update();
}

void CLevelsCtrl::SetShowAxis(bool show)
{
    m_showAxis = show;
    update();
}

QSize CLevelsCtrl::sizeHint() const
{
    return DefaultSize;
}

void CLevelsCtrl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    if (m_histogram.bucketCount == 0 || area.isEmpty())
        return;

    QPainter painter(this);
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    // The axis goes first, so that the columns are painted over its lines.
    if (m_showAxis)
        DrawAxis(painter, area.size());
    DrawColumns(painter, area.size());
}

void CLevelsCtrl::DrawAxis(QPainter& painter, QSize size) const
{
    const int buckets = m_histogram.bucketCount;
    QColor color = palette().color(QPalette::ButtonText);
    color.setAlphaF(AxisOpacity);
    painter.setPen(color);

    // Long numbers need more room than the usual spacing, or they would run into each other.
    const int labelWidth = fontMetrics().horizontalAdvance(QString::number(buckets - 1)) + 2 * LabelMargin;
    const int64_t step = AxisStep(buckets, size.width(), std::max(MinAxisSpacing, labelWidth));
    // Bucket 0 gets no line, and buckets - 1 is the highest number a label can show, which is why
    // its width is the one measured.
    for (int64_t bucket = step; bucket < buckets; bucket += step) {
        const int x = int(std::lround(double(bucket) / buckets * size.width()));
        painter.fillRect(x, 0, 1, size.height(), color);
        painter.drawText(x + LabelMargin, fontMetrics().ascent(), QString::number(bucket));
    }
}

void CLevelsCtrl::DrawColumns(QPainter& painter, QSize size) const
{
    // Works in device pixels, so that a column is one of them wide on a scaled display too: at a
    // ratio of 2, an area 200 wide gets 400 columns, and the painter is scaled by 0.5 to fit them.
    // The scale is not undone, so anything painted afterwards would shrink as well.
    const qreal ratio = devicePixelRatio();
    const QSize pixels = size * ratio;
    painter.scale(1 / ratio, 1 / ratio);
    int x = 0;
    for (const int height : m_histogram.GetColumnHeights(pixels, m_scaling))
        painter.fillRect(x++, pixels.height() - height, 1, height, palette().buttonText());
}
