#include "core/engine/kernels/DoubleKernel.h"

#include <algorithm>
#include <cmath>

namespace {

/// The first round is longer: it leaves each group as soon as all its samples have ended, as most do early.
constexpr uint32_t FirstRoundLength = 64;
constexpr uint32_t RoundLength = 32;

Stepper ChooseStepper(const RENDER_INFO& request, InstructionSet set)
{
    constexpr decltype(&ChooseScalarStepper) Choosers[] = {ChooseScalarStepper, ChooseSSE2Stepper,
                                                           ChooseAVX2Stepper, ChooseAVX512Stepper};
    return Choosers[static_cast<int>(set)](request.fracType, request.exponent);
}

/// Whether the point lies in the main cardioid of the Mandelbrot set or in the disc to its left, far
/// enough from the edge that no rounding error can lead its orbit out.
bool IsWellInside(double x, double y)
{
    constexpr double Margin = 1e-6;
    const double yy = y * y;
    const double fromCusp = x - 0.25;
    const double q = fromCusp * fromCusp + yy;
    return q * (q + fromCusp) < yy / 4 - Margin || (x + 1) * (x + 1) + yy < 1.0 / 16 - Margin;
}

void MarkOrbits(Orbits& orbits)
{
    std::copy_n(orbits.x, orbits.count + Orbits::Padding, orbits.markX);
    std::copy_n(orbits.y, orbits.count + Orbits::Padding, orbits.markY);
}

void RemoveOrbit(Orbits& orbits, int index)
{
    const int last = --orbits.count;
    orbits.x[index] = orbits.x[last];
    orbits.y[index] = orbits.y[last];
    orbits.markX[index] = orbits.markX[last];
    orbits.markY[index] = orbits.markY[last];
    orbits.cx[index] = orbits.cx[last];
    orbits.sample[index] = orbits.sample[last];
}

}  // namespace

CDoubleKernel::CDoubleKernel(const RENDER_INFO& request, const CBigRect& bounds, InstructionSet set)
    : CKernel(request)
    , m_stepper(ChooseStepper(request, set))
    , m_hasKnownInterior(request.fracType == FracType::Mandelbrot && request.exponent == 2)
    , m_columns(static_cast<size_t>(request.width) + Orbits::Padding)
    , m_y1(bounds.y1)
{
    const CBigPoint spacing = GetSpacing(bounds);
    const double dx = spacing.x.ToDouble();
    m_dy = spacing.y.ToDouble();

    // With vectors, of any width, exponent 2 has a grid that advances two samples at a time.
    const bool inPairs =
        set != InstructionSet::Scalar && request.fracType != FracType::Newton && request.exponent == 2;
    m_columns[0] = bounds.x1.ToDouble();
    for (size_t i = 1; i < m_columns.size(); ++i)
        m_columns[i] = inPairs && i > 1 ? m_columns[i - 2] + 2 * dx : m_columns[i - 1] + dx;
}

void CDoubleKernel::RunRow(int row, uint32_t* counts, const std::atomic<bool>& cancel) const
{
    // Each row is placed by itself, so it does not matter which thread or machine has it. A view wider
    // than the range of doubles has no finite place.
    Orbits orbits;
    const double offset = row * m_dy;
    orbits.cy = std::isfinite(offset) ? (m_y1 + offset).ToDouble() : offset;

    for (int64_t first = 0; first < GetRequest().width && !cancel; first += Orbits::Capacity) {
        const uint32_t stepsDone = BeginOrbits(orbits, static_cast<int>(first), counts);
        FinishOrbits(orbits, stepsDone, counts, cancel);
    }
}

uint32_t CDoubleKernel::BeginOrbits(Orbits& orbits, int firstSample, uint32_t* counts) const
{
    const uint32_t limit = GetLimit();
    const uint32_t length = std::min(FirstRoundLength, limit);
    const double* cx = m_columns.data() + firstSample;
    const int sampleCount = std::min(GetRequest().width - firstSample, Orbits::Capacity);
    orbits.count = sampleCount;
    m_stepper.begin(orbits, cx, static_cast<int>(length));

    int survivors = 0;
    for (int i = 0; i < sampleCount; ++i) {
        const int sample = firstSample + i;
        if (orbits.steps[i] < length) {
            Store(counts[sample], static_cast<uint32_t>(orbits.steps[i]));
        } else if (m_hasKnownInterior && IsWellInside(cx[i], orbits.cy)) {
            Store(counts[sample], limit);
        } else {
            orbits.x[survivors] = orbits.x[i];
            orbits.y[survivors] = orbits.y[i];
            orbits.cx[survivors] = cx[i];
            orbits.sample[survivors++] = sample;
        }
    }
    orbits.count = survivors;
    for (double* values : {orbits.x, orbits.y, orbits.cx})
        std::fill_n(values + survivors, Orbits::Padding, 1.0);
    return length;
}

void CDoubleKernel::FinishOrbits(Orbits& orbits, uint32_t stepsDone, uint32_t* counts,
                                 const std::atomic<bool>& cancel) const
{
    // An orbit that is back at its mark repeats for ever. The marks move on at growing intervals, so that
    // a cycle of any length comes to fit between two.
    const uint32_t limit = GetLimit();
    for (uint32_t nextMark = 0; orbits.count > 0 && stepsDone < limit;) {
        if (cancel.load(std::memory_order_relaxed))
            return;
        if (stepsDone >= nextMark) {
            MarkOrbits(orbits);
            nextMark = stepsDone + stepsDone / 2;
        }
        const uint32_t length = std::min(RoundLength, limit - stepsDone);
        for (int ended = m_stepper.advance(orbits, static_cast<int>(length)); ended-- > 0;) {
            const int index = orbits.ended[ended];
            const auto steps = static_cast<uint32_t>(orbits.steps[index]);
            Store(counts[orbits.sample[index]], steps < length ? stepsDone + steps : limit);
            RemoveOrbit(orbits, index);
        }
        stepsDone += length;
    }
    for (int i = 0; i < orbits.count; ++i)
        Store(counts[orbits.sample[i]], limit);
}
