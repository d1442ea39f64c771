// The steppers, for any lane type. A lane type describes one instruction set:
//
//     Real, Count, Mask      Width doubles, as many 64-bit integers, and a flag for each
//     InFlight               how many vectors it takes to hide the latency of a step
//     Broadcast(value), All(), Bits(mask)
//     KeepLess(mask, a, b)   mask && a < b
//     DropLess(mask, a, b)   mask && !(a < b)
//     Tally(count, mask)     count + 1 where the mask is set
//     MultiplyExactlyAndAdd  factor * a + b, for a power of two: fused or not, it rounds the same
//
// The files that include this one are compiled for processors that the user may not have. So each keeps
// its lane type in an unnamed namespace, and nothing here calls an inline function that other files share:
// the linker might pick this copy for all of them.
#pragma once

#include "core/engine/RenderInfo.h"
#include "core/engine/kernels/Formulas.h"
#include "core/engine/kernels/Stepper.h"

#include <cstring>

template <class Lanes, class Formula>
class CLaneStepper {
public:
    static constexpr Stepper Get() { return {Begin, Advance}; }

private:
    using Real = typename Lanes::Real;
    using Mask = typename Lanes::Mask;
    using Count = typename Lanes::Count;

    static constexpr int Width = Lanes::Width;
    static constexpr int GroupSize = Width * Lanes::InFlight;
    static constexpr int StepsPerLook = Formula::IsCostly ? 1 : 4;
    static_assert(GroupSize <= Orbits::Padding);

    static void Begin(Orbits& orbits, const double* cx, int length)
    {
        for (int first = 0; first < orbits.count; first += GroupSize)
            RunGroup<Lanes::InFlight, true>(orbits, cx, first, length);
    }

    static int Advance(Orbits& orbits, int length)
    {
        int endedCount = 0;
        for (int first = 0; first < orbits.count; first += GroupSize) {
            const int left = orbits.count - first;
            uint64_t ended = left > Width ? RunGroup<Lanes::InFlight, false>(orbits, orbits.cx, first, length)
                                          : RunGroup<1, false>(orbits, orbits.cx, first, length);
            if (left < GroupSize)
                ended &= (uint64_t{1} << left) - 1;
            for (; ended; ended &= ended - 1)
                orbits.ended[endedCount++] = first + __builtin_ctzll(ended);
        }
        return endedCount;
    }

    /// Returns a bit for each orbit that has ended, unless the orbits are fresh.
    template <int Vectors, bool Fresh>
    [[gnu::always_inline]] static uint64_t RunGroup(Orbits& orbits, const double* cx, int first, int length)
    {
        const Real cy = Lanes::Broadcast(orbits.cy);
        Real x[Vectors];
        Real y[Vectors];
        Mask alive[Vectors];
        Count steps[Vectors] = {};
#pragma GCC unroll 8
        for (int v = 0; v < Vectors; ++v) {
            x[v] = Load((Fresh ? cx : orbits.x) + first + v * Width);
            y[v] = Fresh ? cy : Load(orbits.y + first + v * Width);
            alive[v] = Lanes::All();
        }

        // A lane that has ended goes on computing, but no longer counts.
        for (int step = 1; step <= length; ++step) {
#pragma GCC unroll 8
            for (int v = 0; v < Vectors; ++v) {
                alive[v] = Formula::Step(x[v], y[v], Load(cx + first + v * Width), cy, alive[v]);
                steps[v] = Lanes::Tally(steps[v], alive[v]);
            }
            if (step % StepsPerLook == 0 && !Any(alive))
                break;
        }

        uint64_t ended = 0;
#pragma GCC unroll 8
        for (int v = 0; v < Vectors; ++v) {
            const int at = first + v * Width;
            std::memcpy(orbits.x + at, &x[v], sizeof(Real));
            std::memcpy(orbits.y + at, &y[v], sizeof(Real));
            std::memcpy(orbits.steps + at, &steps[v], sizeof(Count));
            if constexpr (!Fresh) {
                const Mask back = KeepSame(KeepSame(alive[v], x[v], Load(orbits.markX + at)), y[v],
                                           Load(orbits.markY + at));
                const uint64_t dead = Lanes::Bits(alive[v]) ^ Lanes::Bits(Lanes::All());
                ended |= (dead | Lanes::Bits(back)) << v * Width;
            }
        }
        return ended;
    }

    [[gnu::always_inline]] static Real Load(const double* source)
    {
        Real value;
        std::memcpy(&value, source, sizeof value);
        return value;
    }

    template <int Vectors>
    [[gnu::always_inline]] static bool Any(const Mask (&masks)[Vectors])
    {
        unsigned bits = 0;
#pragma GCC unroll 8
        for (int v = 0; v < Vectors; ++v)
            bits |= Lanes::Bits(masks[v]);
        return bits != 0;
    }

    /// Not-a-number passes too: only Newton's orbits survive as that, and then they do for ever.
    [[gnu::always_inline]] static Mask KeepSame(Mask mask, Real a, Real b)
    {
        return Lanes::DropLess(Lanes::DropLess(mask, a, b), b, a);
    }
};

template <class Lanes, int Exponent = MinExponent>
Stepper ChooseStepper(FracType type, int exponent)
{
    if (type == FracType::Newton)
        return CLaneStepper<Lanes, NewtonFormula<Lanes>>::Get();
    if constexpr (Exponent < MaxExponent) {
        if (exponent > Exponent)
            return ChooseStepper<Lanes, Exponent + 1>(type, exponent);
    }
    return type == FracType::Mandelbar ? CLaneStepper<Lanes, PowerFormula<Lanes, Exponent, true>>::Get()
                                       : CLaneStepper<Lanes, PowerFormula<Lanes, Exponent, false>>::Get();
}
