#include "controls/edits/PictureCtrl.h"

#include "core/image/FitAspectRect.h"

#include <QPainter>

void CPictureCtrl::SetBitmap(const QImage& bitmap, const QRect& source)
{
    m_bitmap = bitmap.copy(source);
    update();
}

void CPictureCtrl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_bitmap.isNull())
        return;
    // Scaling the image averages its pixels; the painter alone would skip most of them.
    const QRect target = FitAspectRect(contentsRect(), m_bitmap.size());
    QPainter(this).drawImage(target, m_bitmap.scaled(target.size() * devicePixelRatio(),
                                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
