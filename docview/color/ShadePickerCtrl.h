#pragma once

#include "core/palette/Color.h"
#include "docview/color/TrackingCtrl.h"

/// A strip of lightness for one hue and saturation, with a pointer beside it. UI thread only.
class CShadePickerCtrl : public CTrackingCtrl {
    Q_OBJECT

public:
    static constexpr int Overhang = 5;  ///< The pointer reaches this far above and below the strip.

    explicit CShadePickerCtrl(QWidget* parent = nullptr);

    const DHLS& GetHLS() const { return m_hls; }
    void SetHLS(const DHLS& color);
    QRect GetStripRect() const;

    QSize sizeHint() const override;

protected:
    void TrackPoint(QPoint point) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DHLS m_hls;
};
