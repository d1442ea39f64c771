/*
 * Builds the page for zoom steps, scrolling, the recent lists and the grid color. The number
 * fields are bound straight to the record. The color has no control that could hold it, so
 * m_gridColor keeps it between load and store, and the button's icon shows it.
 */
#include "shell/options/OptsNavigateDlg.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QPainter>
#include <QPushButton>

COptsNavigateDlg::COptsNavigateDlg()
    : COptionsPage("Navigation", tr("Navigation"))
    , m_gridButton(new QPushButton(tr("&Grid Color...")))
{
    BeginGroup(tr("Zoom factor"));
    AddReal("ZoomStep", tr("&Single step:"), &COptionsInfo::zoomStep, COptionsInfo::ZoomStepLimits);
    AddReal("ContZoomStep", tr("&Continuous:"), &COptionsInfo::contZoomStep, COptionsInfo::ZoomStepLimits);
    EndGroup();
    AddInt("ScrollDelta", tr("Scroll &delta:"), &COptionsInfo::scrollDelta, COptionsInfo::ScrollDeltaLimits,
           tr("pixels"));
    AddInt("MaxMRUParams", tr("&Recent parameters:"), &COptionsInfo::maxMRUParams, COptionsInfo::MaxMRULimits,
           tr("from the next start"));
    AddInt("MaxMRUPalettes", tr("Recent &palettes:"), &COptionsInfo::maxMRUPalettes,
           COptionsInfo::MaxMRULimits, tr("from the next start"));
    AddGridColor();
}

void COptsNavigateDlg::AddGridColor()
{
    m_gridButton->setObjectName("GridColor");
    m_gridButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Form().addRow(m_gridButton);
    connect(m_gridButton, &QPushButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(ToQColor(m_gridColor), this, tr("Grid Color"));
        // The dialog returns an invalid color when it is cancelled.
        if (color.isValid())
            SetGridColor(ToColorRef(color));
    });
    Bind([this](COptionsInfo& options) { SetGridColor(options.gridColor); },
         [this](COptionsInfo& options) {
             // The record gets the color only here, so a color picked in a sheet that is then
             // cancelled is not stored.
             options.gridColor = m_gridColor;
             return true;
         });
}

void COptsNavigateDlg::SetGridColor(ColorRef color)
{
    m_gridColor = color;
    // Sized in device pixels: a 16 x 16 icon at a ratio of 2 gets 32 x 32.
    QPixmap swatch(m_gridButton->iconSize() * devicePixelRatio());
    swatch.fill(ToQColor(color));
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle at the right and
    // bottom, so the rectangle is shrunk to keep both edges visible.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    m_gridButton->setIcon(swatch);
}
