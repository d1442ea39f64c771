#include "bench/Figure.h"
#include "bench/Processor.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>

namespace {

/// One line to a figure. How long the measuring took says nothing, and is left out.
class CFigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override
    {
        m_nameWidth = static_cast<int>(context.name_field_width);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                std::cout << std::left << std::setw(m_nameWidth) << run.run_name.function_name
                          << run.report_label << std::endl;
        }
    }

private:
    int m_nameWidth = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // Some figures run the main window: off the screen, and away from the user's settings and jobs.
    const QTemporaryDir home;
    if (!home.isValid())
        return EXIT_FAILURE;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    std::cout << "Processor: " << ProcessorName() << ", with " << InstructionSetName(BestInstructionSet())
              << " at best" << std::endl;
    CFigureReporter reporter;
    const size_t figures = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return figures > 0 && !CFigure::HasAnyFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
