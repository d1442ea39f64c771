// What passes between the recorder and the job queue.
#pragma once

#include "avi/VideoComprState.h"
#include "docview/document/RecordInfo.h"

#include <QString>

/// All it takes to record a movie later, without a question.
struct MovieJob {
    CRecordInfo info;
    CVideoComprState compressor;
    QString path;    ///< The AVI file, or the folder of the bitmaps.
    QString source;  ///< The title of the document that it came from.
};

/// How a recording ended.
struct RecordOutcome {
    enum class Status { Done, Aborted, Error };

    Status status = Status::Done;
    QString errorText = {};  ///< With Error, never empty.
};
