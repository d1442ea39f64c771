#pragma once

#include "controls/command/KeyRouter.h"
#include "controls/lists/AutoScroll.h"
#include "core/snapshot/Snapshot.h"
#include "core/util/ArrayEx.h"
#include "perform/record/ThumbList.h"

#include <optional>

/// The points of a movie as numbered thumbnails, which the user can drag into another order. UI thread only.
class CRecordPointList : public CThumbList {
    Q_OBJECT

public:
    explicit CRecordPointList(QWidget* parent = nullptr);

    const CArrayEx<CSnapshot>& GetPoints() const { return m_points; }
    /// The one that was last clicked or inserted, or null.
    const CSnapshot* GetCurrentPoint() const;
    /// Selects the new point too. It keeps its parameters and its thumbnail, but no cache.
    void InsertPoint(int index, CSnapshot point);
    void RemoveSelected();
    void RemoveAll();
    void MoveSelected(int dropIndex);

    /// The point under the pointer, or -1.
    int GetIndexAt(QPoint globalPos) const;
    void ShowDropHighlight(QPoint globalPos);
    void ClearDropHighlight();

signals:
    /// The user has dragged points to another place.
    void PointsMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Renumber(int from);
    void EndDrag();

    CArrayEx<CSnapshot> m_points;
    CAutoScroll m_autoScroll{this};
    bool m_pressedOnPoint = false;
    std::optional<QPoint> m_dragOrigin;         ///< While the button that may start a drag is down.
    std::optional<CScopedAccelerators> m_drag;  ///< No key is a command during a drag.
    std::optional<QPoint> m_dropPos;            ///< On the screen.
};
