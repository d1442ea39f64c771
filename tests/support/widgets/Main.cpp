#include "platform/Limits.h"
#include "tests/support/Support.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Windows stay off the screen, unless someone wants to watch: VELMORIN_TEST_PLATFORM=xcb.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VELMORIN_TEST_PLATFORM", "offscreen").toUtf8());
    return RunTests(argc, argv, [&] {
        auto application = std::make_unique<QApplication>(argc, argv);
        // As the program does, so that a test without threads can still paint.
        StartDrawingThreads();
        return application;
    });
}
