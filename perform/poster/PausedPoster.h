#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/ArrayEx.h"
#include "platform/Archive.h"

/// What a paused-poster file (.vmx) holds. UI thread only.
struct PausedPoster {
    static constexpr uint32_t Version = 1;

    CSnapshot snapshot;
    CArrayEx<uint32_t> rowMap;

    void Serialize(CArchive& ar)
    {
        ar.ExchangeVersion(Version);
        snapshot.Serialize(ar);
        rowMap.Serialize(ar);
    }
};
