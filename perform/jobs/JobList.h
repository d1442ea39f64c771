#pragma once

#include "perform/jobs/JobInfo.h"

#include <vector>

/// What a job-list file (.vmj) holds. UI thread only.
struct CJobList {
    std::vector<CJobInfo> jobs;
    int32_t counter = 0;  ///< The id of the job that was queued last.

    /// Each reports a failure in a box and returns false; the list, or the old file, is then as it was.
    bool Read(const QString& path);
    bool Write(const QString& path);

    void Serialize(CArchive& ar);
};
