/*
 * Picks the kernel that suits a request and drives it over a range of rows. Choose settles
 * validity and precision once, so that Run needs no checks of its own. Run then calls the kernel's
 * RunRow for one row after another, publishing the row number and looking for a cancel before
 * each.
 */
#include "core/engine/kernels/Kernel.h"

#include "core/engine/kernels/DeepKernel.h"
#include "core/engine/kernels/DoubleKernel.h"

#include <algorithm>

namespace {

class CIdleKernel : public CKernel {
public:
    using CKernel::CKernel;

protected:
    void RunRow(int, uint32_t*, const std::atomic<bool>&) const override {}
};

}  // namespace

std::shared_ptr<const CKernel> CKernel::Choose(const RENDER_INFO& request, const CBigRect& bounds,
                                               InstructionSet set)
{
    const bool isPower =
        (request.fracType == FracType::Mandelbrot || request.fracType == FracType::Mandelbar) &&
        request.exponent >= MinExponent && request.exponent <= MaxExponent;
    // The size test also protects GetSpacing, which divides by width - 1 and height - 1. ColorOnly
    // ends up here too.
    if (request.width < 2 || request.height < 2 || !(isPower || request.fracType == FracType::Newton))
        return std::make_shared<CIdleKernel>(request);
    if (isPower && request.exponent == 2 && request.deepZoom)
        return std::make_shared<CDeepKernel>(request, bounds);
    // Newton and the higher exponents come here even when deepZoom is set.
    return std::make_shared<CDoubleKernel>(request, bounds, set);
}

CKernel::CKernel(const RENDER_INFO& request)
    : m_request(request)
{
    // GetLimit casts this to unsigned, where -1 would become 4294967295 iterations.
    m_request.maxIterations = std::max(m_request.maxIterations, 0);
}

void CKernel::Run(const RowRange& rows, std::atomic<int>& currentRow, const std::atomic<bool>& cancel) const
{
    currentRow.store(0, std::memory_order_relaxed);
    // A 64-bit row can step past a limit near the top of int without overflowing, and makes the
    // offset below 64-bit too. With first 3, step 4 and width 100, row 7 is written at counts +
    // 400.
    for (int64_t row = rows.first; row < rows.limit && !cancel; row += rows.step) {
        currentRow.store(static_cast<int>(row), std::memory_order_relaxed);
        RunRow(static_cast<int>(row), rows.counts + (row - rows.first) * m_request.width, cancel);
    }
}

CBigPoint CKernel::GetSpacing(const CBigRect& bounds) const
{
    const CBigPoint size = bounds.Size();
    // The samples include both edges, so there is one gap fewer than samples: a width of 5 over a
    // size of 8 gives a spacing of 2.
    return {size.x / (m_request.width - 1u), size.y / (m_request.height - 1u)};
}
