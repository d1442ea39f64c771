#pragma once

#include "avi/graph/base/Filter.h"

#include <QLibrary>

#include <memory>

/// Loads the module that is registered for a class of filter, and makes one. One thread at a time.
class CFilterModule {
    Q_DISABLE_COPY_MOVE(CFilterModule)

public:
    CFilterModule() = default;
    /// Unloads the module, unless it still has filters.
    ~CFilterModule();

    /// Call it once.
    Result CreateInstance(const QUuid& classId, std::unique_ptr<IFilter>& filter);

private:
    QLibrary m_library;
};
