/*
 * Writes and reads a project through one Exchange, so both directions keep the same field order.
 * Storing goes straight from the members; loading fills a temporary, which DropNonsense repairs
 * before it replaces the project. StoreHistory and LoadHistory must agree on the share index that
 * precedes each snapshot.
 */
#include "docview/document/Project.h"

#include "core/util/OptionsInfo.h"

#include <cmath>
#include <unordered_map>

namespace {

constexpr char Magic[] = "Vmct";
constexpr int Version = 1;
constexpr int32_t NotShared = -1;
// The most that QPainter can draw on, and an area whose thumbnails a history can still afford.
constexpr Limits<int> DrawableEdge = {COptionsInfo::ThumbSizeLimits.min, 32767};
constexpr int DrawableArea = 4096 * 4096;

bool CanDraw(QSize size)
{
    // The edge tests come first: they bound the product to 32767 * 32767, which still fits an int.
    return DrawableEdge.Contains(size.width()) && DrawableEdge.Contains(size.height()) &&
           size.width() * size.height() <= DrawableArea;
}

}  // namespace

void CProject::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return Exchange(ar);

    CProject loaded;
    loaded.Exchange(ar);
    loaded.DropNonsense();
    *this = std::move(loaded);
}

void CProject::Exchange(CArchive& ar)
{
    ar.ExchangeMagic(Magic);
    ar.ExchangeVersion(Version);
    if (ar.IsStoring())
        StoreHistory(ar);
    else
        LoadHistory(ar);
    ar.Exchange(currentIndex, thumbSize.rwidth(), thumbSize.rheight(), cycling, cyclingRate);
    recordInfo.Serialize(ar);
    currentSnapshot.Serialize(ar);
}

void CProject::StoreHistory(CArchive& ar) const
{
    std::unordered_map<const CRefEscTimeArray*, int32_t> writers;
    ar << history.GetSize();
    for (int i = 0; i < history.GetSize(); ++i) {
        // A copy, so that the Release below strips the escape times only from what is written.
        CSnapshot snapshot = *history[i].snapshot;
        int32_t shareIndex = NotShared;
        if (snapshot.escTimes) {
            // If items 0 and 2 share escape times, item 0 stores them after -1, and item 2 stores
            // index 0 without them.
            if (const auto [writer, isFirst] = writers.emplace(snapshot.escTimes.Get(), i); !isFirst) {
                shareIndex = writer->second;
                snapshot.escTimes.Release();
            }
        }
        ar << shareIndex;
        snapshot.Serialize(ar);
    }
}

void CProject::LoadHistory(CArchive& ar)
{
    const auto count = ar.Read<uint32_t>();
    ar.Require(count, sizeof NotShared + CSnapshot::MinArchiveSize);
    for (uint32_t i = 0; i < count; ++i) {
        const auto shareIndex = ar.Read<int32_t>();
        // The history holds only the items read so far, so an index can point back, but not at its
        // own item or ahead.
        ar.Check(shareIndex >= NotShared && shareIndex < history.GetSize());
        const auto snapshot = MakeRef<CSnapshot>();
        snapshot->Serialize(ar);
        if (shareIndex != NotShared) {
            snapshot->escTimes = history[shareIndex].snapshot->escTimes;
            snapshot->DropUnfitCaches();
        }
        history.push_back({snapshot});
    }
}

void CProject::DropNonsense()
{
    if (currentIndex < 0 || currentIndex >= history.GetSize())
        currentIndex = NoItem;
    if (!CanDraw(thumbSize))
        thumbSize = {0, 0};
    if (!std::isfinite(cyclingRate))
        cyclingRate = 0;
}
