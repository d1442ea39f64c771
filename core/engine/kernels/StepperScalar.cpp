/*
 * Gives the shared stepper template a single lane of plain doubles, with bool as the mask, for
 * which no vector instructions are needed.
 */
#include "core/engine/kernels/LaneStepper.h"

namespace {

struct Lanes {
    using Real = double;
    using Count = int64_t;
    using Mask = bool;
    static constexpr int Width = 1;
    static constexpr int InFlight = 4;

    static Real Broadcast(double value) { return value; }
    static Mask All() { return true; }
    static unsigned Bits(Mask mask) { return mask; }
    static Mask KeepLess(Mask mask, Real a, Real b) { return mask & (a < b); }
    // Written as the negation of less-than, so that a NaN keeps its lane, which >= would not do.
    static Mask DropLess(Mask mask, Real a, Real b) { return mask & !(a < b); }
    static Count Tally(Count count, Mask mask) { return count + mask; }
    static Real MultiplyExactlyAndAdd(double factor, Real a, Real b) { return factor * a + b; }
};

}  // namespace

Stepper ChooseScalarStepper(FracType type, int exponent)
{
    return ChooseStepper<Lanes>(type, exponent);
}
