// Each kernel, on one thread, against the plain loop on the same samples.
#include "bench/Figure.h"
#include "bench/Processor.h"
#include "bench/Scenes.h"
#include "core/engine/kernels/Kernel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

using enum FracType;
using enum InstructionSet;

/// The plain loop would take minutes over all the rows of these scenes.
constexpr int RowStep = 8;
constexpr int DeepRowStep = 4;

/// A goal for each set, from Scalar to AVX512. The goals of AVX2 hold on processors that carry out each
/// 256-bit operation as two halves, too.
using Goals = std::array<Goal, 4>;

constexpr Goals AnySet(Goal goal)
{
    return {goal, goal, goal, goal};
}

constexpr Goals Ungoaled = AnySet(NoGoal);

double SpeedUp(const PlainScene& scene, InstructionSet set)
{
    if (set > BestInstructionSet())
        throw CSkipFigure("this processor lacks the instructions");

    const int rowStep = scene.deep ? DeepRowStep : RowStep;
    std::vector<uint32_t> expected;
    const auto plain = [&] { expected = PlainCounts(scene, set != Scalar, rowStep); };
    std::vector<uint32_t> counts;
    const auto render = [&] {
        const auto kernel = CKernel::Choose(scene.Request(nullptr), scene.Bounds(), set);
        std::atomic<int> currentRow;
        for (int row = 0; row < scene.height; row += rowStep)
            kernel->Run({row, row + 1, 1, &counts[row / rowStep * scene.width]}, currentRow, false);
    };
    // Taken in turns, so that a busy spell of the machine slows both alike.
    double plainSeconds = std::numeric_limits<double>::infinity();
    double ourSeconds = plainSeconds;
    for (int run = 0; run < (scene.deep ? 1 : 3); ++run) {
        plainSeconds = std::min(plainSeconds, CpuSeconds(plain, 1));
        counts.assign(expected.size(), 0);
        ourSeconds = std::min(ourSeconds, CpuSeconds(render, 1));
        Require(counts == expected, "the counts differ from the plain loop's");
    }
    return plainSeconds / ourSeconds;
}

/// Without a set, the processor's best.
CFigure Figure(const char* name, const PlainScene& scene, const Goals& goals,
               std::optional<InstructionSet> set = {})
{
    const InstructionSet used = scene.deep ? Scalar : set.value_or(BestInstructionSet());
    const std::string unit = std::string("times as fast as the plain loop") +
                             (scene.deep ? "" : std::string(", with ") + InstructionSetName(used));
    return {std::string("kernel/") + name, unit, goals[static_cast<int>(used)],
            [=] { return SpeedUp(scene, set.value_or(BestInstructionSet())); }};
}

constexpr Goals ValleyGoals = {AtLeast(1.4), AtLeast(3.5), AtLeast(6), AtLeast(17)};
constexpr Goals ExponentGoals = AnySet(AtLeast(8));

const CFigure Figures[] = {
    Figure("valley", Valley, ValleyGoals),
    Figure("valley/avx2", Valley, ValleyGoals, AVX2),
    Figure("valley/sse2", Valley, ValleyGoals, SSE2),
    Figure("valley/scalar", Valley, ValleyGoals, Scalar),
    Figure("whole-set", WholeSet, {AtLeast(8), AtLeast(18), AtLeast(35), AtLeast(50)}),
    Figure("bulb", FullHD({.x = "-0.12", .y = "0.8", .zoom = "8"}), Ungoaled),
    Figure("filaments", FullHD({.x = "-0.1011", .y = "0.9563", .zoom = "2000"}), Ungoaled),
    Figure("mandelbar", FullHD({.type = Mandelbar}), {AtLeast(5), AtLeast(8), AtLeast(8), AtLeast(8)}),
    Figure("exponent-3", FullHD({.exponent = 3}), ExponentGoals),
    Figure("exponent-7", FullHD({.exponent = 7}), ExponentGoals),
    Figure("exponent-13", FullHD({.exponent = 13}), ExponentGoals),
    Figure("exponent-7/outside", FullHD({.exponent = 7, .x = "0.64", .zoom = "200"}), Ungoaled),
    Figure("newton", FullHD({.type = Newton}), {AtLeast(1.2), AtLeast(2.2), AtLeast(3.5), AtLeast(7)}),
    Figure("deep",
           {.x = "-0.743643887037158704752191506114774",
            .y = "0.131825904205311970493132056385139",
            .zoom = "1e20",
            .width = 64,
            .height = 36,
            .limit = 20000,
            .deep = true},
           AnySet(AtLeast(1))),
};

}  // namespace
