#pragma once

#include "avi/graph/base/Filter.h"

#include <vector>

/// A chain of connected filters, from a source downstream. It does not own them. One thread at a time.
class CFilterGraph {
    Q_DISABLE_COPY_MOVE(CFilterGraph)

public:
    explicit CFilterGraph(IFilter& source);
    ~CFilterGraph();

    /// Connects the filter to the end of the chain.
    Result Append(IFilter& filter);
    /// Disconnects every filter, which leaves the source alone in the chain.
    void Disconnect();

    Result Run();
    /// Returns once the end of the stream has passed through the chain, with the first failure.
    Result Stop();

private:
    std::vector<IFilter*> m_filters;
};
