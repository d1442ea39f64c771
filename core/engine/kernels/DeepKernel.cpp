/*
 * Counts escape times with GMP floats, one row per call. RunRow derives the row's position from
 * its number, then moves c along the samples while a single CDeepOrbit iterates each of them. The
 * orbit's numbers are local to the call, so threads share only the constant origin and spacing.
 */
#include "core/engine/kernels/DeepKernel.h"

namespace {

/// The working numbers of an orbit, which are reused so that iterating allocates nothing.
class CDeepOrbit {
public:
    CDeepOrbit(unsigned precision, bool conjugate)
        : m_x(0.0, precision)
        , m_y(m_x)
        , m_xx(m_x)
        , m_yy(m_x)
        , m_scratch(m_x)
        , m_conjugate(conjugate)
    {
    }

    /// Meaningless once `cancel` is set.
    uint32_t EscapeTime(const CBigPoint& c, uint32_t limit, const std::atomic<bool>& cancel)
    {
        // The orbit starts at c, not at zero. So c = 2 gives 0, and c = 1 gives 1: it passes the
        // first test, moves to 2 and fails the second.
        m_x = c.x;
        m_y = c.y;
        uint32_t count = 0;
        for (; count < limit && !cancel.load(std::memory_order_relaxed); ++count) {
            mpf_mul(m_xx.Get(), m_x.Get(), m_x.Get());
            mpf_mul(m_yy.Get(), m_y.Get(), m_y.Get());
            if (HasEscaped())
                break;
            // m_y is replaced before m_x because the product needs the old m_x; the new m_x comes
            // from the squares, which were saved above.
            mpf_mul(m_scratch.Get(), m_x.Get(), m_y.Get());
            mpf_mul_ui(m_y.Get(), m_scratch.Get(), 2);
            if (m_conjugate)
                mpf_neg(m_y.Get(), m_y.Get());
            mpf_add(m_y.Get(), m_y.Get(), c.y.Get());
            mpf_sub(m_scratch.Get(), m_xx.Get(), m_yy.Get());
            mpf_add(m_x.Get(), m_scratch.Get(), c.x.Get());
        }
        return count;
    }

private:
    bool HasEscaped()
    {
        // Two comparisons are cheaper than the sum, and nearly always enough.
        if (mpf_cmp_ui(m_xx.Get(), 2) < 0 && mpf_cmp_ui(m_yy.Get(), 2) < 0)
            return false;
        // The scratch number is free at this point, but m_xx and m_yy must survive for the rest of
        // the step. Squares of 3 and 0.5 go on, 3 and 1 end the orbit.
        mpf_add(m_scratch.Get(), m_xx.Get(), m_yy.Get());
        return mpf_cmp_ui(m_scratch.Get(), 4) >= 0;
    }

    CBigNum m_x;
    CBigNum m_y;
    CBigNum m_xx;
    CBigNum m_yy;
    CBigNum m_scratch;
    bool m_conjugate;
};

}  // namespace

CDeepKernel::CDeepKernel(const RENDER_INFO& request, const CBigRect& bounds)
    : CKernel(request)
    , m_origin{bounds.x1, bounds.y1}
    , m_spacing(GetSpacing(bounds))
{
}

void CDeepKernel::RunRow(int row, uint32_t* counts, const std::atomic<bool>& cancel) const
{
    // Multiplied rather than summed over rows, so the position does not depend on which rows were
    // run before.
    CBigPoint c{m_origin.x, m_origin.y + m_spacing.y * static_cast<unsigned>(row)};
    CDeepOrbit orbit(c.y.GetPrecision(), GetRequest().fracType == FracType::Mandelbar);
    for (int sample = 0; sample < GetRequest().width; ++sample) {
        const uint32_t count = orbit.EscapeTime(c, GetLimit(), cancel);
        // A cancel in mid-orbit leaves a count that is too low, so it is tested before storing.
        if (cancel)
            return;
        Store(counts[sample], count);
        // Each row repeats the same additions from the same origin, which keeps the columns
        // aligned.
        mpf_add(c.x.Get(), c.x.Get(), m_spacing.x.Get());
    }
}
