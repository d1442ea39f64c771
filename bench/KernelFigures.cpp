// Each kernel, on one thread, against the plain loop on the same samples.
#include "bench/Figure.h"
#include "bench/Scenes.h"
#include "core/engine/kernels/Kernel.h"

#include <optional>

namespace {

using enum FracType;
using enum InstructionSet;

/// The plain loop would take minutes over all the rows of these scenes.
constexpr int RowStep = 8;
constexpr int DeepRowStep = 4;

double SpeedUp(const PlainScene& scene, InstructionSet set)
{
    if (set > BestInstructionSet())
        throw CSkipFigure("this processor lacks the instructions");

    const int rowStep = scene.deep ? DeepRowStep : RowStep;
    std::vector<uint32_t> expected;
    const double plain = CpuSeconds([&] { expected = PlainCounts(scene, set != Scalar, rowStep); }, 1);

    std::vector<uint32_t> counts(expected.size());
    const auto render = [&] {
        const auto kernel = CKernel::Choose(scene.Request(nullptr), scene.Bounds(), set);
        std::atomic<int> currentRow;
        for (int row = 0; row < scene.height; row += rowStep)
            kernel->Run({row, row + 1, 1, &counts[row / rowStep * scene.width]}, currentRow, false);
    };
    const double ours = CpuSeconds(render, scene.deep ? 1 : 3);
    Require(counts == expected, "the counts differ from the plain loop's");
    return plain / ours;
}

/// Without a set, the processor's best; the goal is then for AVX-512.
CFigure Figure(const char* name, const PlainScene& scene, Goal goal, std::optional<InstructionSet> set = {})
{
    const bool goalHolds = set || scene.deep || BestInstructionSet() == AVX512;
    return {std::string("kernel/") + name, "times as fast as the plain loop", goalHolds ? goal : NoGoal,
            [=] { return SpeedUp(scene, set.value_or(BestInstructionSet())); }};
}

const CFigure Figures[] = {
    Figure("valley", Valley, AtLeast(17)),
    Figure("valley/avx2", Valley, AtLeast(8), AVX2),
    Figure("valley/sse2", Valley, NoGoal, SSE2),
    Figure("valley/scalar", Valley, NoGoal, Scalar),
    Figure("whole-set", WholeSet, AtLeast(50)),
    Figure("bulb", FullHD({.x = "-0.12", .y = "0.8", .zoom = "8"}), NoGoal),
    Figure("filaments", FullHD({.x = "-0.1011", .y = "0.9563", .zoom = "2000"}), NoGoal),
    Figure("mandelbar", FullHD({.type = Mandelbar}), AtLeast(8)),
    Figure("exponent-3", FullHD({.exponent = 3}), AtLeast(8)),
    Figure("exponent-7", FullHD({.exponent = 7}), AtLeast(8)),
    Figure("exponent-13", FullHD({.exponent = 13}), AtLeast(8)),
    Figure("exponent-7/outside", FullHD({.exponent = 7, .x = "0.64", .zoom = "200"}), NoGoal),
    Figure("newton", FullHD({.type = Newton}), AtLeast(7)),
    Figure("deep",
           {.x = "-0.743643887037158704752191506114774",
            .y = "0.131825904205311970493132056385139",
            .zoom = "1e20",
            .width = 64,
            .height = 36,
            .limit = 20000,
            .deep = true},
           AtLeast(1)),
};

}  // namespace
