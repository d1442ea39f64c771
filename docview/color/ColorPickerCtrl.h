#pragma once

#include "core/palette/Color.h"
#include "docview/color/TrackingCtrl.h"

#include <QImage>

/// A square of hue (across) by saturation (down), with a ring on the present color. UI thread only.
class CColorPickerCtrl : public CTrackingCtrl {
    Q_OBJECT

public:
    explicit CColorPickerCtrl(QWidget* parent = nullptr);

    const DRGB& GetRGB() const { return m_rgb; }
    const DHLS& GetHLS() const { return m_hls; }
    void SetRGB(const DRGB& color);
    void SetHLS(const DHLS& color);
    QPoint ColorToPoint() const;

    QSize sizeHint() const override;

protected:
    void TrackPoint(QPoint point) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateSquare();

    DRGB m_rgb;
    DHLS m_hls;
    QImage m_square;  ///< In device pixels; kept, so that a drag only copies it.
};
