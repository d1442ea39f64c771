#include "net/servers/ProgressBarDelegate.h"

#include <QPainter>

namespace {

constexpr QMargins FrameInset{1, 1, 1, 1};

}  // namespace

void CProgressBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString text = index.data().toString();
    if (text.isEmpty())
        return;

    const QRect frame = option.rect - FrameInset;
    const QRect trough = frame - FrameInset;
    QRect bar = trough;
    bar.setWidth(qRound(trough.width() * text.chopped(1).toInt() / 100.0));

    painter->save();
    painter->setFont(option.font);
    painter->fillRect(frame, Qt::black);
    const auto drawPart = [&](const QRect& part, Qt::GlobalColor ground, Qt::GlobalColor ink) {
        painter->setClipRect(part, Qt::IntersectClip);
        painter->fillRect(part, ground);
        painter->setPen(ink);
        painter->drawText(option.rect, Qt::AlignCenter, text);
    };
    drawPart(trough, Qt::white, Qt::black);
    if (!bar.isEmpty())
        drawPart(bar, Qt::blue, Qt::white);
    painter->restore();
}
