#pragma once

#include "core/engine/RenderInfo.h"
#include "core/engine/kernels/InstructionSet.h"
#include "core/math/BigRect.h"

#include <atomic>
#include <cstdint>
#include <memory>

/// The rows first, first + step, ... below `limit`.
struct RowRange {
    int first = 0;
    int limit = 0;
    int step = 1;
    uint32_t* counts = nullptr;  ///< Where the first goes; the others lie `step` rows apart.
};

/// Computes the escape times of one request. It keeps its own copy of all that it needs and never changes,
/// so any number of threads may run it at once.
class CKernel {
public:
    /// A request that names no fractal, or has fewer than 2 x 2 samples, gets a kernel that writes nothing.
    static std::shared_ptr<const CKernel> Choose(const RENDER_INFO& request, const CBigRect& bounds,
                                                 InstructionSet set);

    explicit CKernel(const RENDER_INFO& request);
    virtual ~CKernel() = default;

    const RENDER_INFO& GetRequest() const { return m_request; }

    /// Returns within milliseconds of a cancel; samples that it did not finish keep their old counts.
    void Run(const RowRange& rows, std::atomic<int>& currentRow, const std::atomic<bool>& cancel) const;

protected:
    virtual void RunRow(int row, uint32_t* counts, const std::atomic<bool>& cancel) const = 0;

    CBigPoint GetSpacing(const CBigRect& bounds) const;  ///< From one sample to the next, each way.
    uint32_t GetLimit() const { return static_cast<uint32_t>(m_request.maxIterations); }
    /// The live output shows a render as it grows, so counts are read while they are written.
    static void Store(uint32_t& target, uint32_t count)
    {
        std::atomic_ref(target).store(count, std::memory_order_relaxed);
    }

private:
    RENDER_INFO m_request;
};
