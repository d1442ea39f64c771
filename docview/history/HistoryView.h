#pragma once

#include "docview/history/History.h"
#include "docview/history/HistoryDrag.h"
#include "docview/history/HistoryLayout.h"
#include "docview/view/ViewContext.h"

#include <QAbstractScrollArea>

#include <optional>

/// The window of a CHistory: a scrolling grid of thumbnails, with its mouse and keys. UI thread only.
class CHistoryView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// An item that is dropped on `fractalView` is shown in it.
    CHistoryView(CHistory& history, QWidget& fractalView, const ViewContext& context);

    CHistory& GetHistory() const { return m_history; }
    void SetThumbSize(QSize size);
    CHistoryLayout GetLayout() const;
    /// The grid's position at the viewport's corner.
    QPoint GetScrollPosition() const;

    /// Hands copies of the selected snapshots to the movie's list. With `ask`, the user chooses between
    /// replacing and appending when that list has points already.
    void RecordSelected(int index, bool ask);

signals:
    /// The wheel was turned with Ctrl held, which is for the fractal view.
    void ZoomWheel(const QWheelEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Range {
        int index;
        int count;
    };

    void UpdateLayout();
    void EnsureVisible(int index, int count);
    int HitTest(const QMouseEvent& event) const;
    std::optional<int> GetKeyTarget(int key) const;
    void DrawItem(QPainter& painter, const CHistoryLayout& layout, int index) const;

    CHistory& m_history;
    ViewContext m_context;
    QSize m_thumbSize;
    CHistoryDrag m_drag;
    /// What to scroll to once the window is shown, and has its real size.
    std::optional<Range> m_pendingReveal;
};
