#pragma once

#include "core/engine/kernels/Kernel.h"
#include "core/engine/kernels/Stepper.h"
#include "core/math/BigRect.h"

#include <vector>

/// Every fractal, in double precision. The samples of a row go through short rounds of steps together, and
/// between rounds those that have finished are taken out, so the vectors stay full however the counts
/// differ. An orbit that provably never ends gets the limit at once; every count is the plain loop's.
/// Any thread.
class CDoubleKernel : public CKernel {
public:
    CDoubleKernel(const RENDER_INFO& request, const CBigRect& bounds, InstructionSet set);

protected:
    void RunRow(int row, uint32_t* counts, const std::atomic<bool>& cancel) const override;

private:
    /// Runs the first round of some samples, leaves the survivors in `orbits`, and returns its length.
    uint32_t BeginOrbits(Orbits& orbits, int firstSample, uint32_t* counts) const;
    void FinishOrbits(Orbits& orbits, uint32_t stepsDone, uint32_t* counts,
                      const std::atomic<bool>& cancel) const;

    Stepper m_stepper;
    bool m_hasKnownInterior;
    std::vector<double> m_columns;  ///< The real part of each sample of a row, and padding.
    CBigNum m_y1;
    double m_dy;
};
