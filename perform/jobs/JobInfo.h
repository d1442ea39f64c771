#pragma once

#include "avi/VideoComprState.h"
#include "docview/document/RecordInfo.h"
#include "perform/poster/PosterOrder.h"
#include "perform/record/MovieJob.h"

#include <QString>

#include <cstdint>

/// The numbers are stored in job lists.
enum class JobStatus : int32_t { Waiting, Postponed, InProgress, Aborted, Error, Done };

/// A movie or a poster that is to be made later, and how that went. UI thread only.
struct CJobInfo {
    /// The bytes that the archive form takes at least.
    static constexpr int MinArchiveSize = 2 * CSnapshot::MinArchiveSize;

    QString destPath;  ///< The file, or the folder of a movie's bitmaps.
    QString name;
    QString source;         ///< The title of the document that it came from.
    QString dest;           ///< The last part of the path.
    int64_t startTime = 0;  ///< Seconds since 1970; 0 for none.
    int64_t endTime = 0;
    JobStatus status = JobStatus::Waiting;
    int32_t id = 0;
    QString errorText;
    CRecordInfo recordInfo;  ///< The recorder or the poster export checks it when the job starts.
    CVideoComprState comprState;

    static CJobInfo FromMovie(const MovieJob& movie);
    static CJobInfo FromPoster(const PosterOrder& poster, const QString& source);

    bool IsPoster() const { return recordInfo.points.size() == 1; }
    PosterOrder ToPoster() const;
    MovieJob ToMovie() const;

    bool operator==(const CJobInfo&) const = default;
    void Serialize(CArchive& ar);
};

/// The local time of day, as in "3:07p", or "-" for none.
QString FormatJobTime(int64_t time);
