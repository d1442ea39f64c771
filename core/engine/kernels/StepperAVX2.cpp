/*
 * Gives the shared stepper template four double lanes built on AVX2 and FMA, with masks held as
 * vectors of all ones or zeros. The unnamed namespace keeps this Lanes distinct from other types
 * of that name.
 */
#include "core/engine/kernels/LaneStepper.h"

#include <immintrin.h>

namespace {

struct Lanes {
    using Real = __m256d;
    using Count = __m256i;
    using Mask = __m256d;
    static constexpr int Width = 4;
    static constexpr int InFlight = 3;

    static Real Broadcast(double value) { return _mm256_set1_pd(value); }
    static Mask All() { return _mm256_castsi256_pd(_mm256_set1_epi32(-1)); }
    static unsigned Bits(Mask mask) { return _mm256_movemask_pd(mask); }
    static Mask KeepLess(Mask mask, Real a, Real b)
    {
        return _mm256_and_pd(_mm256_cmp_pd(a, b, _CMP_LT_OQ), mask);
    }
    static Mask DropLess(Mask mask, Real a, Real b)
    {
        // Not-less-than also holds for NaN, so such a lane stays, while KeepLess drops it.
        return _mm256_and_pd(_mm256_cmp_pd(a, b, _CMP_NLT_UQ), mask);
    }
    // A set lane reads as the integer -1, so subtracting it adds 1.
    static Count Tally(Count count, Mask mask) { return _mm256_sub_epi64(count, _mm256_castpd_si256(mask)); }
    static Real MultiplyExactlyAndAdd(double factor, Real a, Real b)
    {
        return _mm256_fmadd_pd(Broadcast(factor), a, b);
    }
};

}  // namespace

Stepper ChooseAVX2Stepper(FracType type, int exponent)
{
    return ChooseStepper<Lanes>(type, exponent);
}
