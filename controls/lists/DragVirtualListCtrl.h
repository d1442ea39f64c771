#pragma once

#include "controls/command/KeyRouter.h"
#include "controls/lists/AutoScroll.h"

#include <QTreeView>

#include <optional>

/// A list over its owner's model whose selected rows can be dragged to another place. The owner does the
/// moving. During a drag it takes all keys, and Esc cancels. UI thread only.
class CDragVirtualListCtrl : public QTreeView {
    Q_OBJECT

public:
    explicit CDragVirtualListCtrl(QWidget* parent = nullptr);
    void CancelDrag();

signals:
    void Dropped(int dropRow);  ///< From 0 to the row count, which stands for the end.

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DragTo(QPoint point);
    int DropRowAt(QPoint point) const;

    std::optional<QPoint> m_pressPoint;  ///< While the button is down on a row.
    std::optional<CScopedAccelerators> m_noCommands;
    bool m_dragging = false;
    CAutoScroll m_autoScroll{this};  ///< Last, since gaining a child already sends us an event.
};
