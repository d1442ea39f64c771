/*
 * Keeps one color in both RGB and HLS form and lets the user choose its hue and saturation on a
 * square. Either setter derives the other form and repaints, so the two stay in step. A tracked
 * point becomes a color through SetHLS, and ColorToPoint goes the other way to place the ring.
 */
#include "docview/color/ColorPickerCtrl.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SideInLines = 9;
constexpr double CursorRadius = 7.5;
constexpr double SquareLightness = 0.5;

}  // namespace

CColorPickerCtrl::CColorPickerCtrl(QWidget* parent)
    : CTrackingCtrl(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Hue and saturation"));
}

void CColorPickerCtrl::SetRGB(const DRGB& color)
{
    m_rgb = color;
    m_hls = RGBToHLS(color);
    update();
}

void CColorPickerCtrl::SetHLS(const DHLS& color)
{
    // Kept as given rather than derived back from RGB, where a gray has no hue: at saturation 0
    // the chosen hue survives.
    m_hls = color;
    m_rgb = HLSToRGB(color);
    update();
}

QPoint CColorPickerCtrl::ColorToPoint() const
{
    // Hue runs round a circle, so 1.25 lands at 0.25 and -0.25 at 0.75. A hue of exactly 1 puts
    // the ring at the left edge.
    const double hue = m_hls.h - std::floor(m_hls.h);
    return {int(std::lrint(hue * width())), int(std::lrint((1 - m_hls.s) * height()))};
}

QSize CColorPickerCtrl::sizeHint() const
{
    const int side = SideInLines * fontMetrics().height();
    return {side, side};
}

void CColorPickerCtrl::TrackPoint(QPoint point)
{
    // A point outside the square counts as the nearest edge. On a side of 200, the point (50, 50)
    // gives hue 0.25 and saturation 0.75; the lightness is kept.
    SetHLS({std::clamp(double(point.x()) / width(), 0.0, 1.0), m_hls.l,
            1 - std::clamp(double(point.y()) / height(), 0.0, 1.0)});
}

void CColorPickerCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled()) {
        painter.setPen(palette().mid().color());
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    UpdateSquare();
    painter.drawImage(rect(), m_square);
    if (!IsTracking()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.drawEllipse(QPointF(ColorToPoint()), CursorRadius, CursorRadius);
    }
}

void CColorPickerCtrl::UpdateSquare()
{
    // The image does not depend on the present color, as it is drawn at a fixed lightness. It is
    // therefore made anew just when the size in device pixels changes, such as on a move to a
    // screen of another scale.
    const QSize pixels = size() * devicePixelRatio();
    if (m_square.size() == pixels)
        return;
    m_square = QImage(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); y++) {
        for (int x = 0; x < pixels.width(); x++) {
            const DHLS color{double(x) / pixels.width(), SquareLightness, 1 - double(y) / pixels.height()};
            m_square.setPixelColor(x, y, ToQColor(HLSToRGB(color).ToColorRef()));
        }
    }
}
