// One step of each fractal, for any lane type (see LaneStepper.h). The order of the operations is part of
// the result: changing it changes the counts near the boundary, and images rendered on several machines
// would get seams.
#pragma once

/// z -> z^Exponent + c, or conj(z)^Exponent + c. An orbit ends when |z| reaches 2.
template <class Lanes, int Exponent, bool Conjugate>
struct PowerFormula {
    using Real = typename Lanes::Real;
    using Mask = typename Lanes::Mask;

    /// Whether a step costs so much more than asking if any orbit is left that we ask each time.
    static constexpr bool IsCostly = Exponent > 3;

    [[gnu::always_inline]] static Mask Step(Real& x, Real& y, Real cx, Real cy, Mask alive)
    {
        const Real xx = x * x;
        const Real yy = y * y;
        if constexpr (Exponent == 2) {
            y = Lanes::MultiplyExactlyAndAdd(Conjugate ? -2 : 2, x * y, cy);
            x = xx - yy + cx;
        } else {
            Real re, im;
            Expand(x, y, re, im);
            x = re + cx;
            y = Conjugate ? cy - im : cy + im;
        }
        return Lanes::KeepLess(alive, xx + yy, Lanes::Broadcast(4));
    }

private:
    /// (x + iy)^Exponent by the binomial theorem.
    [[gnu::always_inline]] static void Expand(Real x, Real y, Real& re, Real& im)
    {
        Real xPowers[Exponent + 1] = {Lanes::Broadcast(1)};
#pragma GCC unroll 16
        for (int k = 1; k <= Exponent; ++k)
            xPowers[k] = xPowers[k - 1] * x;

        double coefficient = Exponent;
        Real yPower = y;
        re = xPowers[Exponent];
        im = coefficient * xPowers[Exponent - 1] * yPower;
#pragma GCC unroll 16
        for (int k = 2; k <= Exponent; ++k) {
            coefficient = coefficient * (Exponent - k + 1) / k;
            yPower = yPower * y;
            const Real term = coefficient * xPowers[Exponent - k] * yPower;
            Real& part = k % 2 == 0 ? re : im;
            part = k % 4 < 2 ? part + term : part - term;
        }
    }
};

/// Newton's method for z^3 - 1. An orbit ends when its step becomes small.
template <class Lanes>
struct NewtonFormula {
    using Real = typename Lanes::Real;
    using Mask = typename Lanes::Mask;

    static constexpr bool IsCostly = true;
    static constexpr double SmallStepSquared = 1e-6;

    [[gnu::always_inline]] static Mask Step(Real& x, Real& y, Real, Real, Mask alive)
    {
        const Real xx = x * x;
        const Real yy = y * y;
        const Real divisor = 3.0 * ((xx + yy) * (xx + yy));
        const Real dx = x / 3.0 - (xx - yy) / divisor;
        const Real dy = y / 3.0 + 2.0 * (x * y) / divisor;
        x = x - dx;
        y = y - dy;
        return Lanes::DropLess(alive, dx * dx + dy * dy, Lanes::Broadcast(SmallStepSquared));
    }
};
