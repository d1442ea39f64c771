/*
 * Counts the steps that each sample of a view takes to escape, or for Newton to settle.
 * PlainCounts lays out the grid and picks the loop: DeepRow works in GMP numbers for deep scenes
 * of exponent 2, and a function from ChooseLoop's tables works in doubles for the rest. Every loop
 * gives up at the scene's limit and returns it as the count.
 */
#include "tests/support/plain/PlainLoops.h"

#include <array>
#include <utility>

namespace {

using Loop = uint32_t (*)(double cx, double cy, uint32_t limit);

// Multiplying before dividing keeps every step whole: Binomial(4, 2) is Binomial(3, 1) * 4 / 2, or
// 3 * 4 / 2 = 6.
constexpr double Binomial(int n, int k)
{
    return k == 0 ? 1 : Binomial(n - 1, k - 1) * n / k;
}

template <int P, int Sign>
uint32_t Power(double cx, double cy, uint32_t limit)
{
    uint32_t n = 0;
    for (double x = cx, y = cy; n < limit && x * x + y * y < 4; ++n) {
        std::array<double, P + 1> xs{1};
        std::array<double, P + 1> ys{1};
#pragma GCC unroll 16
        for (int k = 1; k <= P; ++k) {
            xs[k] = xs[k - 1] * x;
            ys[k] = ys[k - 1] * y;
        }
        // Adding to -0 changes no number, so the compiler leaves it out.
        double parts[] = {-0.0, -0.0};
        [&]<int... K>(std::integer_sequence<int, K...>)
        {
            // The sign follows the powers of i, which repeat as 1, i, -1, -i, and K % 2 sends a
            // term to the real or the imaginary sum. For P = 3 the coefficients are 1, 3, -3, -1,
            // giving x*x*x - 3*x*y*y and 3*x*x*y - y*y*y.
            constexpr double Coefficients[] = {(K / 2 % 2 ? -1 : 1) * Binomial(P, K)...};
            ((parts[K % 2] += Coefficients[K] * xs[P - K] * ys[K]), ...);
        }
        (std::make_integer_sequence<int, P + 1>());
        x = parts[0] + cx;
        y = Sign * parts[1] + cy;
    }
    return n;
}

uint32_t Newton(double x, double y, uint32_t limit)
{
    for (uint32_t n = 0; n < limit; ++n) {
        const double norm = x * x + y * y;
        // The step is z / 3 - 1 / (3 * z * z), Newton's for z cubed minus 1, split into its two
        // parts. At the origin it is not a number, so the comparison below fails each time and the
        // count runs to the limit.
        const double dx = x / 3 - (x * x - y * y) / (3 * (norm * norm));
        const double dy = y / 3 + 2 * x * y / (3 * (norm * norm));
        if (dx * dx + dy * dy < 1e-6)
            return n;
        x -= dx;
        y -= dy;
    }
    return limit;
}

template <int... I>
Loop ChooseLoop(const PlainScene& scene, std::integer_sequence<int, I...>)
{
    constexpr Loop Mandelbrots[] = {Power<MinExponent + I, 1>...};
    constexpr Loop Mandelbars[] = {Power<MinExponent + I, -1>...};
    if (scene.type == FracType::Newton)
        return Newton;
    return (scene.type == FracType::Mandelbar ? Mandelbars : Mandelbrots)[scene.exponent - MinExponent];
}

void DeepRow(const PlainScene& scene, CBigNum cx, const CBigNum& cy, const CBigNum& dx, uint32_t* counts)
{
    CBigNum x = cx, y = cx, xx = cx, yy = cx, t = cx;
    for (int i = 0; i < scene.width; ++i, cx = cx + dx) {
        x = cx;
        y = cy;
        int n = 0;
        for (; n < scene.limit; ++n) {
            mpf_mul(xx.Get(), x.Get(), x.Get());
            mpf_mul(yy.Get(), y.Get(), y.Get());
            mpf_add(t.Get(), xx.Get(), yy.Get());
            if (t >= 4.0)
                break;
            // y may be overwritten before x is computed, because x needs only xx, yy and cx from
            // here on.
            mpf_mul(t.Get(), x.Get(), y.Get());
            mpf_mul_ui(t.Get(), t.Get(), 2);
            (scene.type == FracType::Mandelbar ? mpf_sub : mpf_add)(y.Get(), cy.Get(), t.Get());
            mpf_sub(t.Get(), xx.Get(), yy.Get());
            mpf_add(x.Get(), t.Get(), cx.Get());
        }
        counts[i] = n;
    }
}

}  // namespace

std::vector<uint32_t> PlainCounts(const PlainScene& scene, bool vectors, int rowStep)
{
    const CBigRect bounds = scene.Bounds();
    const CBigNum bigDx = (bounds.x2 - bounds.x1) / (scene.width - 1u);
    const CBigNum bigDy = (bounds.y2 - bounds.y1) / (scene.height - 1u);
    const bool quadratic = scene.type != FracType::Newton && scene.exponent == 2;
    const Loop loop = ChooseLoop(scene, std::make_integer_sequence<int, MaxExponent - MinExponent + 1>());

    // One line for each row visited: a height of 48 in steps of 5 makes 47 / 5 + 1 = 10.
    std::vector<uint32_t> counts(size_t{(scene.height - 1u) / rowStep + 1} * scene.width);
    uint32_t* line = counts.data();
    for (int row = 0; row < scene.height; row += rowStep, line += scene.width) {
        if (quadratic && scene.deep) {
            DeepRow(scene, bounds.x1, bounds.y1 + bigDy * static_cast<unsigned>(row), bigDx, line);
            continue;
        }
        const double dx = bigDx.ToDouble();
        const double y = (bounds.y1 + row * bigDy.ToDouble()).ToDouble();
        const int walks = quadratic && vectors ? 2 : 1;
        // Two walkers take the even and the odd columns in steps of 2 * dx, so rounding errors add
        // up separately in each. With one walker the mask below is 0, and x[1] stays out of it.
        double x[] = {bounds.x1.ToDouble(), bounds.x1.ToDouble() + dx};
        for (int i = 0; i < scene.width; ++i) {
            double& walker = x[i & (walks - 1)];
            line[i] = loop(walker, y, scene.limit);
            walker += walks * dx;
        }
    }
    return counts;
}
