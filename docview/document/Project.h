#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/ArrayEx.h"
#include "core/util/RefPtr.h"
#include "docview/document/RecordInfo.h"
#include "docview/history/HistoryItem.h"

#include <QSize>

/// What a project file (.vmp) holds. It only carries: a view fills it before a save and empties it after a
/// load. UI thread only.
struct CProject {
    static constexpr int NoItem = -1;

    CArrayEx<CHistoryItem> history;  ///< Only the snapshots are stored.
    int currentIndex = NoItem;       ///< After a load, an item of the history or NoItem.
    QSize thumbSize = {0, 0};        ///< After a load, empty when the stored one cannot be drawn.
    CRecordInfo recordInfo;
    CRefPtr<CSnapshot> currentSnapshot;  ///< The view's, when that is not the current history item.
    bool cycling = false;
    double cyclingRate = 0;

    void Reset() { *this = {}; }

    /// Escape times that several items share are stored once, and shared again when they are loaded.
    /// Loading that fails leaves the project as it was.
    void Serialize(CArchive& ar);

private:
    void Exchange(CArchive& ar);
    void StoreHistory(CArchive& ar) const;
    void LoadHistory(CArchive& ar);
    void DropNonsense();
};
