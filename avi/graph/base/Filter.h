#pragma once

#include "avi/graph/base/Pin.h"

#include <QUuid>

/// A stage of a filter graph, with at most one pin of each direction. One thread at a time.
class IFilter {
public:
    virtual ~IFilter() = default;

    virtual IInputPin* GetInputPin() { return nullptr; }
    virtual COutputPin* GetOutputPin() { return nullptr; }

    /// The filter's own interface with that id, or null. It lives as long as the filter.
    virtual void* QueryInterface(const QUuid&) { return nullptr; }

    /// Called after every filter downstream runs.
    virtual Result Run() { return Result::Ok; }
    /// Called before any filter downstream stops. A source ends its stream here.
    virtual Result Stop() { return Result::Ok; }
};
