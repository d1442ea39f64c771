/*
 * Hands numbered bitmaps to the AVI feed thread out of order, then decodes the movie to see what
 * was appended. A frame is saved before its number is added, and the feed takes frames strictly in
 * sequence from 3, deleting their bitmaps. An unreadable frame ends the appending, and its error
 * reaches the sink as an event.
 */
#include "perform/record/AviFeedThread.h"

#include "avi/AviFile.h"
#include "perform/record/BitmapFolder.h"
#include "tests/support/Support.h"
#include "tests/support/video/Video.h"

#include <QDir>

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the feed's error messages.
class CErrorSink : public QObject {
public:
    QStringList errors;

protected:
    void customEvent(QEvent* event) override
    {
        if (const QString* text = CRecordErrorMsg::From(event))
            errors << *text;
    }
};

}  // namespace

TEST(AviFeedThread, AppendsInOrderWhileLaterFramesComeAndStopsForGoodAtOneItCannotRead)
{
    const QString folder = HomePath("frames");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = HomePath("movie.avi");
    CAviFile file;
    ASSERT_TRUE(file.Open({8, 8, 24, 25}, path, {"Full Frames (Uncompressed)"}));
    CErrorSink sink;
    CAviFeedThread feed;
    ASSERT_TRUE(feed.Launch(&sink, 3, folder, file));

    // Every byte of a frame is its number. The feed appends while the next ones are written.
    const auto save = [&](int frame) {
        CDib image;
        ASSERT_TRUE(image.Create(8, 8, 24));
        std::ranges::fill(image.GetBits(), frame);
        ASSERT_TRUE(image.Save(GetBitmapPath(folder, frame), 72));
        feed.Add(frame);
    };
    // Frame 4 has to wait for 3, the number the feed was launched with, and likewise 6 for 5 and 8
    // for 7.
    for (const int frame : {4, 3, 6, 5, 8, 7, 9})
        save(frame);
    EXPECT_TRUE(WaitUntil([&] { return feed.GetPending() == 0; }));
    EXPECT_THAT(GetNumberedFiles(folder, BitmapExtension), IsEmpty());

    WriteBytes(GetBitmapPath(folder, 10), "damaged");
    // Frame 11 is ready first but waits for the damaged 10. Once that fails, neither 11 nor 12 may
    // reach the movie. They still count as dealt with: nothing stays pending, their bitmaps are
    // removed and there is just one error.
    save(11);
    feed.Add(10);
    save(12);
    EXPECT_TRUE(WaitUntil([&] { return !sink.errors.isEmpty(); }));
    EXPECT_EQ(feed.GetPending(), 0);
    feed.Kill();
    EXPECT_THAT(GetNumberedFiles(folder, BitmapExtension), IsEmpty());
    EXPECT_THAT(sink.errors, ElementsAre("Error reading bitmap."));
    ASSERT_TRUE(file.Close());

    std::vector<int> frames;
    for (const CDib& frame : DecodeMovie(path))
        frames.push_back(frame.GetBits().front());
    EXPECT_THAT(frames, ElementsAre(3, 4, 5, 6, 7, 8, 9));
}
