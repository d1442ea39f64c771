#include "platform/Limits.h"

#include "tests/support/Support.h"
#include "tests/support/Threads.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>

#include <cstdlib>
#include <future>
#include <thread>

namespace {

/// Fills enough rows that Qt shares the work among the pool's threads.
void PaintLargeGradient()
{
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(0, 0, 1000, 1000);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    QPainter(&image).fillRect(image.rect(), gradient);
}

}  // namespace

TEST(Limits, PaintingGoesOnWhenNoThreadCanBeHad)
{
    // A painting that hangs would keep the test from ending, so it is judged by a process of its own.
    const auto paintInShortage = [] {
        StartDrawingThreads();
        std::promise<void> go;
        std::packaged_task<void()> paint([&] {
            go.get_future().wait();
            PaintLargeGradient();
        });
        auto painted = paint.get_future();
        std::thread(std::move(paint)).detach();
        const CThreadShortage shortage;
        go.set_value();
        std::_Exit(painted.wait_for(std::chrono::seconds(20)) == std::future_status::ready ? 0 : 1);
    };
    EXPECT_EXIT(paintInShortage(), testing::ExitedWithCode(0), "");
}

TEST(Limits, AThreadThatQtCannotStartEndsTheStartOfTheProgram)
{
    const auto startThread = [] {
        const CThreadsAtStart starting;
        const CThreadShortage shortage;
        QThread* thread = QThread::create([] {});
        thread->start();
        std::_Exit(0);
    };
    EXPECT_EXIT(startThread(), testing::ExitedWithCode(EXIT_FAILURE),
                "Can't launch thread. Resource temporarily unavailable\n");
}
