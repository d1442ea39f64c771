/*
 * Runs the two programs to their end, one process per call, and takes their answers from standard
 * output. DecodeMovie first asks for the size, since raw pixels carry none, and then cuts the
 * stream into frames of that size.
 */
#include "tests/support/video/Video.h"

#include "tests/support/Support.h"

#include <QProcess>

#include <algorithm>

namespace {

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, QStringList{"-v", "error"} + arguments, QIODevice::ReadOnly);
    // There is no time limit, so a long movie can't fail for being slow.
    EXPECT_TRUE(process.waitForFinished(-1)) << qPrintable(program + ": " + process.errorString());
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    return process.readAllStandardOutput();
}

}  // namespace

QStringList ProbeMovie(const QString& path, const QString& entries)
{
    const QString values = RunTool("ffprobe", {"-show_entries", entries, "-of", "default=nw=1:nk=1", path});
    return values.split('\n', Qt::SkipEmptyParts);
}

std::vector<CDib> DecodeMovie(const QString& path)
{
    const QStringList size = ProbeMovie(path, "stream=width,height");
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    const QByteArray pixels = RunTool(
        "ffmpeg", {"-i", path, "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt", "bgr24", "-"});

    const qsizetype rowSize = qsizetype{width} * 3;
    std::vector<CDib> frames;
    // A rest shorter than a frame is dropped. If the size is missing, both numbers are 0, and
    // without the test of height a frame of 0 bytes would fit forever.
    for (const char* next = pixels.begin(); height > 0 && pixels.end() - next >= rowSize * height;) {
        CDib& frame = frames.emplace_back();
        EXPECT_TRUE(frame.Create(width, height, 24));
        // Raw video starts with the top line, which goes into row height - 1. At width 320 a line
        // is 960 bytes.
        for (int row = height - 1; row >= 0; --row, next += rowSize)
            std::copy_n(next, rowSize, frame.GetRow(row));
    }
    return frames;
}

QByteArray DecodePlanes(const QString& path)
{
    return RunTool("ffmpeg", {"-i", path, "-frames:v", "1", "-f", "rawvideo", "-"});
}
