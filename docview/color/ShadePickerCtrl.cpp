/*
 * Shows the lightness range of one hue and saturation as a vertical strip, light at the top, with
 * a pointer beside it. TrackPoint turns a height into a lightness and passes it to SetHLS, whose
 * update() leads to paintEvent.
 */
#include "docview/color/ShadePickerCtrl.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int PointerBand = 7;

}  // namespace

CShadePickerCtrl::CShadePickerCtrl(QWidget* parent)
    : CTrackingCtrl(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAccessibleName(tr("Lightness"));
}

void CShadePickerCtrl::SetHLS(const DHLS& color)
{
    m_hls = color;
    update();
}

QRect CShadePickerCtrl::GetStripRect() const
{
    // The margins leave room for the pointer, which reaches Overhang above and below its tip, even
    // at the ends of the strip.
    return rect().adjusted(0, Overhang, -PointerBand, -Overhang);
}

QSize CShadePickerCtrl::sizeHint() const
{
    return {fontMetrics().height() + PointerBand, fontMetrics().height() + 2 * Overhang};
}

void CShadePickerCtrl::TrackPoint(QPoint point)
{
    const QRect strip = GetStripRect();
    // The top gives 1 and the bottom 0; a quarter of the way down gives 0.75, and points beyond
    // the ends are clamped.
    SetHLS({m_hls.h, 1 - std::clamp(double(point.y() - strip.top()) / strip.height(), 0.0, 1.0), m_hls.s});
}

void CShadePickerCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF strip = GetStripRect();
    if (!isEnabled()) {
        painter.setPen(palette().mid().color());
        painter.drawRect(strip.adjusted(0, 0, -1, -1));
        return;
    }

    // On either side of half lightness, red, green and blue change linearly.
    QLinearGradient shades(strip.bottomLeft(), strip.topLeft());
    for (const double lightness : {0.0, 0.5, 1.0})
        shades.setColorAt(lightness, ToQColor(HLSToRGB({m_hls.h, lightness, m_hls.s}).ToColorRef()));
    painter.fillRect(strip, shades);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().windowText());
    painter.translate(strip.right() + 1, strip.bottom() - m_hls.l * strip.height());
    painter.drawPolygon(QPolygon({{0, 0}, {Overhang, -Overhang}, {Overhang, Overhang}}));
}
