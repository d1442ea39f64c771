#pragma once

#include "controls/command/KeyRouter.h"
#include "controls/lists/AutoScroll.h"

#include <QPoint>

#include <optional>

class CHistoryView;
class IViewHost;
class QMouseEvent;
class QWidget;

/// Drags history items: to another place in the history, onto the fractal view, or into a movie's list.
/// UI thread only.
class CHistoryDrag {
public:
    CHistoryDrag(CHistoryView& view, const QWidget& fractalView, IViewHost& host);

    bool IsDragging() const { return m_detachedKeys.has_value(); }
    /// The index in front of which a drop would land, or -1.
    int GetInsertionMark() const { return m_insertionMark; }

    void Press(int item, const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    /// Without dropping.
    void End();

private:
    enum class Target { None, RecordList, History, FractalView };

    Target FindTarget() const;
    QPoint GetViewportPoint() const;
    int GetInsertionIndex() const;
    void Track();
    void SetInsertionMark(int index);

    CHistoryView& m_view;
    const QWidget& m_fractalView;
    IViewHost& m_host;
    int m_item = -1;  ///< Where the button went down, while it is down.
    QPoint m_start;   ///< On the screen, like the pointer.
    QPoint m_pointer;
    int m_insertionMark = -1;
    std::optional<CScopedAccelerators> m_detachedKeys;
    CAutoScroll m_autoScroll;
};
