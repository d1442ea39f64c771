#pragma once

#include "core/snapshot/Snapshot.h"

#include <QPoint>

#include <vector>

class QWidget;

/// The list of a movie's points, as the history sees it. UI thread only.
class IRecordList {
public:
    virtual ~IRecordList() = default;

    /// Dragged items may be dropped on this window and its children.
    virtual const QWidget& GetDropWindow() const = 0;
    /// The index at which items dropped there are inserted; negative to append.
    virtual int GetDropIndex(QPoint globalPos) const = 0;
    virtual void ShowDropHighlight(QPoint globalPos) = 0;
    virtual void ClearDropHighlight() = 0;

    virtual void ShowAndFocus() = 0;
    virtual bool HasPoints() const = 0;
    /// A negative index appends.
    virtual void InsertPoints(const std::vector<CSnapshot>& points, int index) = 0;
    virtual void ReplacePoints(const std::vector<CSnapshot>& points) = 0;
};
