/*
 * Feeds numbered frames to a movie output and decodes the finished movie to see which arrived and
 * in what order. Frames that come too early wait as bitmaps in a folder beside the movie until
 * their turn.
 */
#include "perform/record/MovieOutput.h"

#include "avi/AviFile.h"
#include "tests/support/Support.h"
#include "tests/support/video/Video.h"

#include <QDir>

#include <algorithm>

using testing::ElementsAre;

namespace {

class MovieOutput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_file.Open({8, 8, 24, 25}, m_path, {"Full Frames (Uncompressed)"}));
    }

    /// Every byte of a frame is its number.
    void Write(std::initializer_list<int> frames)
    {
        for (const int frame : frames) {
            CDib image;
            ASSERT_TRUE(image.Create(8, 8, 24));
            std::ranges::fill(image.GetBits(), frame);
            m_output.WriteFrame(frame, image);
        }
    }

    QString Finish()
    {
        // Close comes only after the waiting frames are dealt with. Its result is the error text,
        // empty on success.
        EXPECT_TRUE(WaitUntil([&] { return m_output.GetPending() == 0; }));
        return m_output.Close();
    }

    std::vector<int> FramesInMovie() const
    {
        std::vector<int> frames;
        for (const CDib& frame : DecodeMovie(m_path))
            frames.push_back(frame.GetBits().front());
        // The movie is uncompressed, so the first byte still is the frame's number.
        return frames;
    }

    const QString m_path = HomePath("flight.1.avi");
    // Only the last suffix of the movie's name is dropped.
    const QDir m_folder{HomePath("flight.1 {bitmaps}")};
    CAviFile m_file;
    CMovieOutput m_output{m_path, &m_file, 10};
};

}  // namespace

TEST_F(MovieOutput, PutsFramesInOrderAndLeavesTheUsersFilesAlone)
{
    WriteBytes(m_folder.filePath("notes.txt"), "mine");
    WriteBytes(m_folder.filePath("00000012.bmp"), "mine too");
    Write({10, 11});
    m_output.AllowAnyOrder(nullptr);
    // Frame 16 never comes, so the movie ends with 15. Frame 17 doesn't count as pending and its
    // bitmap is removed.
    Write({15, 13, 12, 14, 17});
    EXPECT_EQ(Finish(), "");
    EXPECT_THAT(FramesInMovie(), ElementsAre(10, 11, 12, 13, 14, 15));
    EXPECT_THAT(m_folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("00000012.bmp", "notes.txt"));
    EXPECT_EQ(ReadBytes(m_folder.filePath("00000012.bmp")), "mine too");
}

TEST_F(MovieOutput, FailureOfTheFeedEndsTheWaitAndIsReported)
{
    m_output.AllowAnyOrder(nullptr);
    Write({11, 12});
    WriteBytes(m_folder.filePath("00000011.bmp"), "damaged");
    // Frame 10 lets the feed go on to the damaged bitmap of frame 11. The wait must end although
    // 11 and 12 never reach the movie.
    Write({10});
    EXPECT_EQ(Finish(), "Error reading bitmap.");
    EXPECT_THAT(FramesInMovie(), ElementsAre(10));
    EXPECT_FALSE(m_folder.exists());
}
