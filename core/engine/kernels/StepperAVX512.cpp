/*
 * Gives the shared stepper template eight double lanes built on AVX-512, where a mask is a plain
 * byte with one bit to a lane, so Bits has nothing to convert.
 */
#include "core/engine/kernels/LaneStepper.h"

#include <immintrin.h>

namespace {

struct Lanes {
    using Real = __m512d;
    using Count = __m512i;
    using Mask = __mmask8;
    static constexpr int Width = 8;
    static constexpr int InFlight = 4;

    static Real Broadcast(double value) { return _mm512_set1_pd(value); }
    static Mask All() { return 0xFF; }
    static unsigned Bits(Mask mask) { return mask; }
    static Mask KeepLess(Mask mask, Real a, Real b)
    {
        // Lanes outside the incoming mask come out as 0, with no separate AND.
        return _mm512_mask_cmp_pd_mask(mask, a, b, _CMP_LT_OQ);
    }
    static Mask DropLess(Mask mask, Real a, Real b)
    {
        // This comparison holds for NaN, so such a lane stays.
        return _mm512_mask_cmp_pd_mask(mask, a, b, _CMP_NLT_UQ);
    }
    static Count Tally(Count count, Mask mask)
    {
        // Lanes outside the mask take their old count from the first operand.
        return _mm512_mask_add_epi64(count, mask, count, _mm512_set1_epi64(1));
    }
    static Real MultiplyExactlyAndAdd(double factor, Real a, Real b)
    {
        return _mm512_fmadd_pd(Broadcast(factor), a, b);
    }
};

}  // namespace

Stepper ChooseAVX512Stepper(FracType type, int exponent)
{
    return ChooseStepper<Lanes>(type, exponent);
}
