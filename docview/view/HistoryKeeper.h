#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/OptionsInfo.h"
#include "docview/view/RenderCycle.h"

#include <QCoreApplication>
#include <QSize>

#include <optional>

class CHistory;
class CHistoryUndo;
class QImage;

/// Makes history items of a view's images: the thumbnail, the caches and the undo step. UI thread only.
class CHistoryKeeper {
    Q_DECLARE_TR_FUNCTIONS(CHistoryKeeper)

public:
    /// `picture` follows the cycle's frame.
    CHistoryKeeper(CRenderCycle& cycle, const QImage& picture, CHistory& history, CHistoryUndo& undo,
                   const COptionsInfo& options);

    static bool CanDrawThumbnail(QSize size);
    QSize GetThumbSize() const { return m_thumbSize; }
    void SetThumbSize(QSize size) { m_thumbSize = size; }

    void AddHistoryItem(PendingItem pending, const std::optional<QRectF>& zoomedInto);
    /// Gives the snapshot a new thumbnail of the image.
    bool MakeThumbnail(CSnapshot& snapshot) const;
    /// Gives the snapshot, which must be the view's, the image and, if the options say so, the escape times.
    bool CacheImage(CSnapshot& snapshot) const;

private:
    void MarkZoomRect(const QRectF& zoomedInto);

    CRenderCycle& m_cycle;
    const QImage& m_picture;
    CHistory& m_history;
    CHistoryUndo& m_undo;
    const COptionsInfo& m_options;
    QSize m_thumbSize;
};
