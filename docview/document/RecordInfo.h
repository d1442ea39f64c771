#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/ArrayEx.h"

#include <cstdint>

/// The settings of a movie: a flight through the record points. A poster job borrows it, with its snapshot
/// as the only point and its resolution in place of the frame rate. UI thread only.
struct CRecordInfo {
    int32_t duration = 0;  ///< In seconds.
    int32_t frameCount = 0;
    int32_t rangeStart = 0;  ///< The first frame that is rendered.
    int32_t rangeEnd = 0;    ///< The last one.
    float frameRate = 0;
    int16_t bitCount = 24;
    bool toBitmaps = false;  ///< Numbered BMP files in place of an AVI file.
    bool colorCycling = false;
    double cycleRate = 0.031;  ///< Palette cycles per second of the movie.
    CArrayEx<CSnapshot> points;

    void Reset() { *this = {}; }
    void Copy(const CRecordInfo& source) { *this = source; }
    bool operator==(const CRecordInfo&) const = default;
    bool HasValidRange() const { return 0 <= rangeStart && rangeStart <= rangeEnd && rangeEnd < frameCount; }

    /// Loading that fails leaves the record as it was.
    void Serialize(CArchive& ar);

private:
    void ExchangeSettings(CArchive& ar);
    void StorePoints(CArchive& ar);
    void LoadPoints(CArchive& ar);
};
