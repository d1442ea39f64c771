#pragma once

#include "perform/record/MovieJob.h"

#include <functional>

struct CJobInfo;

/// What does the work of the job queue. UI thread only.
class IJobRunner {
public:
    using EndHandler = std::function<void(const RecordOutcome&)>;

    virtual ~IJobRunner() = default;

    /// True when no movie or poster is under way, or the user has agreed to stop it.
    virtual bool ConfirmStop() = 0;
    /// Shows no box. `onEnd` is called exactly once, perhaps from within this call or from within StopJob.
    virtual void StartJob(const CJobInfo& job, EndHandler onEnd) = 0;
    virtual void StopJob() = 0;
};
