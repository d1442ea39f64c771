#include "docview/view/HistoryKeeper.h"

#include "core/image/FitAspectRect.h"
#include "docview/history/History.h"
#include "docview/history/HistoryUndo.h"
#include "platform/Memory.h"
#include "platform/Prompts.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

/// The most that a painter can address.
constexpr Limits<int> ThumbSideLimits = {COptionsInfo::ThumbSizeLimits.min, 32767};
/// A zoom rectangle further out than this lies nowhere near its thumbnail.
constexpr double MaxZoomRectCoordinate = 1e6;

}  // namespace

CHistoryKeeper::CHistoryKeeper(CRenderCycle& cycle, const QImage& picture, CHistory& history,
                               CHistoryUndo& undo, const COptionsInfo& options)
    : m_cycle(cycle)
    , m_picture(picture)
    , m_history(history)
    , m_undo(undo)
    , m_options(options)
{
}

bool CHistoryKeeper::CanDrawThumbnail(QSize size)
{
    return ThumbSideLimits.Contains(size.width()) && ThumbSideLimits.Contains(size.height()) &&
           FitsInMemory(SaturatingProduct({uint64_t(size.width()), uint64_t(size.height()), sizeof(QRgb)}));
}

void CHistoryKeeper::AddHistoryItem(PendingItem pending, const std::optional<QRectF>& zoomedInto)
{
    const CRefPtr<CSnapshot> snapshot = MakeRef<CSnapshot>(m_cycle.GetSnapshot());
    if (!MakeThumbnail(*snapshot)) {
        ShowMessage(tr("Can't create thumbnail."));
        return;
    }
    const bool cached = !m_options.cacheImages || CacheImage(*snapshot);

    // Decided now: the history may have been edited while the render ran.
    const bool coalesce = pending.coalesce && m_undo.CanCoalesce(pending.code);
    if (pending.code != UndoCode::None)
        m_undo.Record(pending.code, coalesce);
    if (coalesce) {
        m_history.ReplaceLastItem(snapshot);
    } else {
        if (zoomedInto)
            MarkZoomRect(*zoomedInto);
        m_history.AppendItem({snapshot});
    }

    // Last, since other renders may complete while the box is open.
    if (!cached)
        ShowMessage(tr("Can't create bitmap."));
}

bool CHistoryKeeper::MakeThumbnail(CSnapshot& snapshot) const
{
    if (!CanDrawThumbnail(m_thumbSize))
        return false;
    QImage image(m_thumbSize, QImage::Format_RGB32);
    if (image.isNull())
        return false;

    const QRect rect = FitAspectRect(image.rect(), m_picture.size());
    image.fill(Qt::black);
    if (!m_picture.isNull())
        QPainter(&image).drawImage(
            rect, m_picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    snapshot.thumbnail.Create(std::move(image));
    snapshot.thumbRect = rect;
    return true;
}

bool CHistoryKeeper::CacheImage(CSnapshot& snapshot) const
{
    if (!snapshot.cachedImage) {
        const CRefPtr<CRefDib> image = MakeRef<CRefDib>();
        if (!image->Copy(m_cycle.GetFrame()))
            return false;
        snapshot.cachedImage = image;
    }
    if (!m_options.saveEscTimes || snapshot.escTimes || !m_cycle.HasEscTimes())
        return true;

    const CRefPtr<CSnapshot> current = m_history.GetCurSnapshot();
    if (current && current->escTimes && current->EqualExceptColoring(snapshot)) {
        snapshot.escTimes = current->escTimes;
        return true;
    }
    const auto& escTimes = m_cycle.GetEngine().GetEscTimes();
    return TryAllocate(escTimes.size() * sizeof(uint32_t), [&] {
        const CRefPtr<CRefEscTimeArray> copy = MakeRef<CRefEscTimeArray>();
        copy->assign(escTimes.begin(), escTimes.end());
        snapshot.escTimes = copy;
    });
}

void CHistoryKeeper::MarkZoomRect(const QRectF& zoomedInto)
{
    const int last = m_history.GetCount() - 1;
    if (last < 0 || m_history.GetCurItem() != last)
        return;
    CSnapshot& snapshot = *m_history.GetSnapshot(last);
    if (m_history.GetItems()[last].showZoomRect && !snapshot.zoomRect.isNull())
        return;

    const QRectF rect = MapFromUnitSquare(zoomedInto, snapshot.thumbRect);
    const double reach = std::abs(rect.x()) + std::abs(rect.y()) + std::abs(rect.width());
    snapshot.zoomRect = reach < MaxZoomRectCoordinate
                            ? QRect(rect.topLeft().toPoint(), rect.bottomRight().toPoint() - QPoint(1, 1))
                            : QRect();
    m_history.SetZoomRectShown(last, true);
}
