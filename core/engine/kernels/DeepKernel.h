#pragma once

#include "core/engine/kernels/Kernel.h"
#include "core/math/BigRect.h"

/// Mandelbrot and Mandelbar with exponent 2, in big floats at the precision of the bounds. Any thread.
class CDeepKernel : public CKernel {
public:
    CDeepKernel(const RENDER_INFO& request, const CBigRect& bounds);

protected:
    void RunRow(int row, uint32_t* counts, const std::atomic<bool>& cancel) const override;

private:
    CBigPoint m_origin;
    CBigPoint m_spacing;
};
