#pragma once

#include <QStyledItemDelegate>

/// Draws a cell that reads like "42%" as a bar of that length behind the text. UI thread only.
class CProgressBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
