/*
 * Checks the escape time kernels without the engine, on the test's own thread. Counts picks a
 * kernel for a scene and instruction set, runs it over the rows and returns what it wrote;
 * ExpectPlainCounts compares that with plain loops for the instruction sets this machine offers.
 * Other tests use results known from the mathematics, zooms beyond the range of doubles, and
 * requests that must leave the buffer alone.
 */
#include "core/engine/kernels/Kernel.h"

#include "tests/support/Support.h"
#include "tests/support/plain/PlainLoops.h"

#include <climits>
#include <set>
#include <string>

namespace {

using enum FracType;
using testing::Each;

// Marks entries that no kernel has written. It is above INT_MAX, so no count within an int limit
// can equal it.
constexpr uint32_t Untouched = 0xDEADBEEF;

// The row counter starts at zero, as C++20 initializes an atomic. The default for cancel is a
// temporary that lives until the caller's full expression ends, which covers the whole run.
std::vector<uint32_t> Counts(const PlainScene& scene, InstructionSet set = BestInstructionSet(),
                             const std::atomic<bool>& cancel = false)
{
    std::vector<uint32_t> counts(scene.width * scene.height, Untouched);
    std::atomic<int> row;
    CKernel::Choose(scene.Request(nullptr), scene.Bounds(), set)
        ->Run({0, scene.height, 1, counts.data()}, row, cancel);
    return counts;
}

void ExpectPlainCounts(const PlainScene& scene)
{
    // Index 0 holds the counts without SSE2, index 1 those with it. The lowest instruction set is
    // held to the first, the higher ones to the second, so these must agree among themselves to
    // the last count.
    const std::vector<uint32_t> expected[] = {PlainCounts(scene, false), PlainCounts(scene, true)};
    for (int set = 0; set <= static_cast<int>(BestInstructionSet()); ++set) {
        EXPECT_TRUE(Counts(scene, static_cast<InstructionSet>(set)) == expected[set > 0])
            << "type " << static_cast<int>(scene.type) << ", exponent " << int{scene.exponent} << ", at "
            << scene.x << ", width " << scene.width << ", limit " << scene.limit << ", set " << set;
    }
}

TEST(Kernel, EveryFractalCountsAsThePlainLoopDoes)
{
    // Limits lie on both sides of 4, 64 and 96, so a loop that works in blocks and overshoots by
    // one step would show. The odd width of 75 leaves a remainder at the end of a row for vector
    // code.
    for (const int limit : {0, 1, 3, 4, 5, 8, 63, 64, 65, 95, 96, 97, 1000}) {
        ExpectPlainCounts({.type = Newton, .width = 75, .height = 41, .limit = limit, .deep = true});
        for (const FracType type : {Mandelbrot, Mandelbar}) {
            for (uint8_t exponent = MinExponent; exponent <= MaxExponent; ++exponent)
                ExpectPlainCounts(
                    {.type = type, .exponent = exponent, .width = 75, .height = 41, .limit = limit});
            ExpectPlainCounts({.type = type, .width = 15, .height = 9, .limit = limit, .deep = true});
        }
    }
}

TEST(Kernel, RowsMayHaveAnyWidth)
{
    for (const int width : {2, 3, 7, 8, 9, 12, 13, 31, 32, 33, 2047, 2048, 2049, 4100}) {
        // About 0.01 wide whatever the width, where the counts run from 30 to the limit.
        const std::string zoom = std::to_string(100 * width);
        // The scene takes a bare pointer to the zoom text, so the string is a named variable that
        // outlives the call.
        ExpectPlainCounts(
            {.x = "-0.745", .y = "0.113", .zoom = zoom.c_str(), .width = width, .height = 3, .limit = 400});
    }
}

TEST(Kernel, ShortcutsAndRoundingChangeNoCountInDifficultPlaces)
{
    const PlainScene scenes[] = {
        {.x = "0.25", .zoom = "200", .limit = 20000},              // the cusp
        {.x = "-0.75", .zoom = "300", .limit = 20000},             // between the cardioid and the disc
        {.x = "-1.25", .zoom = "500", .limit = 20000},             // the far side of the disc
        {.x = "0.25", .y = "0.5", .zoom = "300", .limit = 20000},  // the root of a bulb
        {.x = "-2", .zoom = "1e13", .limit = 3000},                // few distinct points: many repeat
        {.x = "-0.743643887037151", .y = "0.13182590420533", .zoom = "1e11", .limit = 5000},
        {.type = Mandelbar, .x = "-1.75", .zoom = "60", .limit = 5000},
        {.exponent = 3, .x = "0.3849", .zoom = "20", .limit = 5000, .deep = true},
        {.type = Newton, .x = "-0.7937005259841", .zoom = "1e9", .limit = 300},  // lands next to 0
        {.zoom = "-1"},
        {.type = Newton, .zoom = "1e-100"},
    };
    for (const PlainScene& scene : scenes)
        ExpectPlainCounts(scene);
}

TEST(Kernel, KnownPointsHaveTheirCountsAtTheHighestQuality)
{
    // The middle row of this grid is -2.5, -2, ..., 2.5.
    const auto realAxis = [](FracType type, uint8_t exponent) {
        // Eleven columns from -2.5 to 2.5 are 0.5 apart, and three rows from -1 to 1 put row 1 on
        // the real axis.
        const CBigRect bounds{{-2.5, 64}, {-1, 64}, {2.5, 64}, {1, 64}};
        const RENDER_INFO request{nullptr, type, 11, 3, 0, INT_MAX, false, exponent};
        std::vector<uint32_t> counts(request.width);
        std::atomic<int> row;
        CKernel::Choose(request, bounds, BestInstructionSet())->Run({1, 2, 1, counts.data()}, row, false);
        return counts;
    };
    using testing::_;
    using testing::ElementsAre;
    constexpr uint32_t Never = INT_MAX;
    // With z^5 + c, c = 2 is out at once and counts 0. c = 1 goes 1, 2 and is out at 1. c = 0.5
    // goes 0.5, 0.53125 and settles, so it gets the limit; stepping there would take over two
    // thousand million iterations, so the kernel has to notice the cycle.
    EXPECT_THAT(realAxis(Mandelbrot, 5), ElementsAre(0, 0, 1, 1, Never, Never, Never, 1, 1, 0, 0));
    // Column 5 is 0, where the Newton step for z^3 = 1 divides by zero; column 7 is the root 1
    // itself.
    EXPECT_THAT(realAxis(Newton, 0), ElementsAre(_, _, _, _, _, Never, _, 0, _, _, _));
}

TEST(Kernel, OnlyDeepZoomShowsStructureBeyondDoubles)
{
    PlainScene scene{.y = "1", .zoom = "1e30", .width = 24, .height = 16, .limit = 500};
    const auto shades = [&] {
        const std::vector<uint32_t> counts = Counts(scene);
        return std::set(counts.begin(), counts.end()).size();
    };
    // Near 1, doubles are about 1e-16 apart, far more than the whole view at this zoom, so the
    // points collapse onto very few values. The lambda reads scene by reference and sees deep
    // switched on afterwards.
    EXPECT_LE(shades(), 2u);
    scene.deep = true;
    EXPECT_GE(shades(), 8u);
    ExpectPlainCounts(scene);
}

TEST(Kernel, TheOriginIsInsideAtEveryZoomThatTheFilesTake)
{
    // 1e308 still fits a double, the other two do not. The view is so small that its points stay
    // bounded and reach the limit of 50.
    for (const char* zoom : {"1e308", "2E+2777000000000000000", "9.99E+5000000000000000000"}) {
        for (const bool deep : {false, true}) {
            for (int set = 0; set <= static_cast<int>(BestInstructionSet()); ++set) {
                EXPECT_THAT(Counts({.zoom = zoom, .width = 8, .height = 6, .limit = 50, .deep = deep},
                                   static_cast<InstructionSet>(set)),
                            Each(50))
                    << zoom << (deep ? ", deep" : "") << ", set " << set;
            }
        }
    }
}

TEST(Kernel, OddRequestsDoNoHarm)
{
    const PlainScene idle[] = {
        {.type = ColorOnly}, {.type = FracType{3}}, {.exponent = 1}, {.type = Mandelbar, .exponent = 14},
        {.width = 1},
    };
    for (const PlainScene& scene : idle)
        EXPECT_THAT(Counts(scene), Each(Untouched));
    // A cancel flag set beforehand leaves the buffer unwritten, while a negative limit still
    // writes zeros. The tiny zooms underflow a double and spread the grid so far that its points
    // are out at once.
    for (const bool deep : {false, true}) {
        EXPECT_THAT(Counts({.deep = deep}, BestInstructionSet(), true), Each(Untouched));
        EXPECT_THAT(Counts({.limit = -1, .deep = deep}), Each(0));
        for (const char* zoom : {"1e-400", "1E-5000000000000000000"})
            EXPECT_THAT(Counts({.zoom = zoom, .deep = deep}), Each(0)) << zoom;
    }
}

}  // namespace
