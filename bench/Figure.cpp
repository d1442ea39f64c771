/*
 * Registers each figure with Google Benchmark and offers the timers whose results a figure divides
 * to get its ratio. The constructor wraps the figure's function, so that its ratio, its reason for
 * being skipped or its failure becomes the label of the run. A failure also sets a flag, which
 * main reads after the runs to choose the exit code; a skip or a missed goal leaves the flag
 * alone.
 */
#include "bench/Figure.h"

#include "platform/Text.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>

namespace {

bool anyFailed = false;

double Shortest(clockid_t clock, const std::function<void()>& work, int runs)
{
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    // Any real time is shorter than this. With no runs at all, infinity is what the caller gets.
    double shortest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const double start = now();
        work();
        // Makes the compiler take all memory as read and written here, so that it cannot drop the
        // work's stores or move them past the second reading of the clock.
        benchmark::ClobberMemory();
        shortest = std::min(shortest, now() - start);
    }
    return shortest;
}

std::string Describe(double ratio, const std::string& unit, Goal goal)
{
    QString text = FormatText("%7.2f %s", ratio, unit.c_str());
    // AtMost leaves min at 0 and AtLeast leaves max infinite, so only the bound that was set is
    // printed, and NoGoal prints neither.
    if (goal.min > 0)
        text += FormatText(" (goal: at least %g)", goal.min);
    if (std::isfinite(goal.max))
        text += FormatText(" (goal: at most %g)", goal.max);
    return (goal.Contains(ratio) ? text : text + " MISSED").toStdString();
}

}  // namespace

CFigure::CFigure(const std::string& name, std::string unit, Goal goal, std::function<double()> measure)
{
    const auto run = [unit = std::move(unit), goal, measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] auto once : state) {
            try {
                const double ratio = measure();
                state.counters["ratio"] = ratio;
                state.SetLabel(Describe(ratio, unit, goal));
            } catch (const CSkipFigure& reason) {
                state.SetLabel(std::string("skipped: ") + reason.what());
            } catch (const std::exception& error) {
                anyFailed = true;
                state.SetLabel(std::string("FAILED: ") + error.what());
            }
        }
    };
    // One iteration, because measure repeats its work itself and gives a finished ratio.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
}

bool CFigure::HasAnyFailed()
{
    return anyFailed;
}

void Require(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

double CpuSeconds(const std::function<void()>& work, int runs)
{
    return Shortest(CLOCK_THREAD_CPUTIME_ID, work, runs);
}

double WallSeconds(const std::function<void()>& work, int runs)
{
    return Shortest(CLOCK_MONOTONIC, work, runs);
}
