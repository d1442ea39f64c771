/*
 * Gives the shared stepper template two double lanes built on SSE2, with masks held as vectors of
 * all ones or zeros.
 */
#include "core/engine/kernels/LaneStepper.h"

#include <emmintrin.h>

namespace {

struct Lanes {
    using Real = __m128d;
    using Count = __m128i;
    using Mask = __m128d;
    static constexpr int Width = 2;
    static constexpr int InFlight = 3;

    static Real Broadcast(double value) { return _mm_set1_pd(value); }
    static Mask All() { return _mm_castsi128_pd(_mm_set1_epi32(-1)); }
    static unsigned Bits(Mask mask) { return _mm_movemask_pd(mask); }
    static Mask KeepLess(Mask mask, Real a, Real b) { return _mm_and_pd(_mm_cmplt_pd(a, b), mask); }
    // Not-less-than holds for NaN too, so such a lane stays.
    static Mask DropLess(Mask mask, Real a, Real b) { return _mm_and_pd(_mm_cmpnlt_pd(a, b), mask); }
    // A set lane is -1 as an integer, so subtracting counts it.
    static Count Tally(Count count, Mask mask) { return _mm_sub_epi64(count, _mm_castpd_si128(mask)); }
    // Plain operators on vectors are a GCC and Clang extension, which spreads the factor over both
    // lanes.
    static Real MultiplyExactlyAndAdd(double factor, Real a, Real b) { return factor * a + b; }
};

}  // namespace

Stepper ChooseSSE2Stepper(FracType type, int exponent)
{
    return ChooseStepper<Lanes>(type, exponent);
}
