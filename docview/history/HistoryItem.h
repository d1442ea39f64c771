#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/RefPtr.h"

/// An entry of a view's history. Copies share the snapshot. UI thread only.
struct CHistoryItem {
    CRefPtr<CSnapshot> snapshot;
    bool showZoomRect = true;  ///< Whether the snapshot's zoom rectangle is drawn on its thumbnail.
    bool selected = false;
};
