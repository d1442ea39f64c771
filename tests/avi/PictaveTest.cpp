/*
 * Writes movies through CAviFile, and in two tests through the library's C functions, then checks
 * the files by decoding them, probing their streams or comparing their bytes. MakeFrame can
 * produce the picture for a frame number at any time, so WriteMovie draws the frames and
 * ExpectFrames draws them again to compare. The helpers reuse fixed file names under HomePath, so
 * a result must be read before the next movie is written. Later tests cover failures: bad
 * settings, a full disk, wrong frames and a module that is not registered.
 */
#include "avi/library/Pictave.h"

#include "avi/AviFile.h"
#include "platform/Folders.h"
#include "tests/support/Support.h"
#include "tests/support/video/Video.h"

#include <QDir>
#include <QLibrary>

#include <algorithm>
#include <cmath>
#include <random>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

const QString Uncompressed = "Full Frames (Uncompressed)";
constexpr tagPICTAVE_PARMS Small{64, 48, 24, 25};

// Unlike itself upside down, with red and blue exchanged, and a frame later.
CDib MakeFrame(const tagPICTAVE_PARMS& parms, int number)
{
    CDib frame;
    EXPECT_TRUE(frame.Create(parms.width, parms.height, 24));
    // The first byte grows with the row and the third with the column, while the second is a
    // diagonal wave that moves three pixels per frame. The wave stays between 28 and 228, so it
    // never wraps in a byte.
    for (int y = 0; y < parms.height; ++y) {
        uint8_t* pixel = frame.GetRow(y);
        for (int x = 0; x < parms.width; ++x) {
            *pixel++ = static_cast<uint8_t>(y * 255 / parms.height);
            *pixel++ = static_cast<uint8_t>(128 + 100 * std::sin((x + y + 3 * number) / 9.0));
            *pixel++ = static_cast<uint8_t>(x * 255 / parms.width);
        }
    }
    return frame;
}

QString WriteMovie(const CVideoComprState& compressor, const tagPICTAVE_PARMS& parms = Small, int frames = 24)
{
    const QString path = HomePath("movie.avi");
    CAviFile file;
    EXPECT_TRUE(file.Open(parms, path, compressor)) << qPrintable(file.GetErrorText());
    // An expectation that fails here does not stop the loop; the caller still gets the path.
    for (int number = 0; number < frames; ++number)
        EXPECT_TRUE(file.AddFrame(MakeFrame(parms, number)));
    EXPECT_TRUE(file.Close());
    return path;
}

// Its one frame, at quality 1.
QString WriteFrameMovie(const QString& compressor, const CDib& frame)
{
    const tagPICTAVE_PARMS parms{frame.GetWidth(), frame.GetHeight(), frame.GetBitCount(), 25};
    const QString path = HomePath("frame.avi");
    CAviFile file;
    EXPECT_TRUE(file.Open(parms, path, {compressor, {}, {.quality = 1}})) << qPrintable(file.GetErrorText());
    EXPECT_TRUE(file.AddFrame(frame));
    EXPECT_TRUE(file.Close());
    return path;
}

CDib WriteFrame(const QString& compressor, const CDib& frame)
{
    std::vector<CDib> frames = DecodeMovie(WriteFrameMovie(compressor, frame));
    EXPECT_EQ(frames.size(), 1);
    // Keeps front() valid when decoding gave no frame, which the line above has then reported
    // already.
    frames.resize(1);
    return std::move(frames.front());
}

// Of the line of any plane of a picture with colour at half the width and height that differs most from that
// of a larger picture at its top left.
double WorstPlaneLineDifference(const QByteArray& planes, QSize size, const QByteArray& larger,
                                QSize largerSize)
{
    double worst = 0;
    qsizetype offset = 0;
    qsizetype largerOffset = 0;
    // One full plane, then two of half size. Halving rounds up: 33 gives (33 + 1) >> 1 = 17, so
    // the last odd row or column has its own colour sample.
    for (const int shift : {0, 1, 1}) {
        const auto halve = [shift](int length) { return (length + shift) >> shift; };
        const int width = halve(size.width());
        const int height = halve(size.height());
        const int largerWidth = halve(largerSize.width());
        std::vector<double> columns(width);
        std::vector<double> rows(height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Both offsets start at the plane's top left, but each picture steps by its own
                // width.
                const int difference =
                    std::abs(static_cast<uint8_t>(planes[offset + y * width + x]) -
                             static_cast<uint8_t>(larger[largerOffset + y * largerWidth + x]));
                columns[x] += difference;
                rows[y] += difference;
            }
        }
        // A column sums one difference per row, so it is divided by the height, and a row by the
        // width.
        worst = std::max({worst, std::ranges::max(columns) / height, std::ranges::max(rows) / width});
        offset += qsizetype{width} * height;
        largerOffset += qsizetype{largerWidth} * halve(largerSize.height());
    }
    // Proves that the planes were laid out as assumed, one byte per sample without padding: 321 x
    // 33 takes 10593 + 2 * 161 * 17 = 16067 bytes.
    EXPECT_EQ(offset, planes.size());
    EXPECT_EQ(largerOffset, larger.size());
    return worst;
}

double MeanDifference(const CDib& a, const CDib& b)
{
    double sum = 0;
    // The size of a bounds the index into b as well, so callers compare the sizes first.
    for (size_t i = 0; i < a.GetBits().size(); ++i)
        sum += std::abs(a.GetBits()[i] - b.GetBits()[i]);
    return sum / static_cast<double>(a.GetBits().size());
}

// Of the column or row that differs most, so that a fault at an edge is not lost in the mean.
double WorstLineDifference(const CDib& a, const CDib& b)
{
    // For 24-bit frames only: x counts bytes, and x / 3 gathers the three channels of a pixel in
    // one column. Hence the factor 3 in both divisors.
    std::vector<double> columns(a.GetWidth());
    std::vector<double> rows(a.GetHeight());
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth() * 3; ++x) {
            const int difference = std::abs(a.GetRow(y)[x] - b.GetRow(y)[x]);
            columns[x / 3] += difference;
            rows[y] += difference;
        }
    }
    return std::max(std::ranges::max(columns) / (a.GetHeight() * 3),
                    std::ranges::max(rows) / (a.GetWidth() * 3));
}

void ExpectFrames(const QString& path, const tagPICTAVE_PARMS& parms, int count, double tolerance)
{
    const std::vector<CDib> frames = DecodeMovie(path);
    // A wrong count would make the loop read past the end. ASSERT leaves just this helper, and the
    // calling test goes on.
    ASSERT_EQ(std::ssize(frames), count);
    for (int number = 0; number < count; ++number) {
        ASSERT_EQ(frames[number].GetSize(), QSize(parms.width, parms.height));
        const CDib expected = MakeFrame(parms, number);
        // A tolerance of 0 demands equal bytes. Otherwise the worst single line may be off by
        // twice the mean that is allowed for the whole frame.
        EXPECT_LE(MeanDifference(frames[number], expected), tolerance) << number;
        EXPECT_LE(WorstLineDifference(frames[number], expected), 2 * tolerance) << number;
    }
}

}  // namespace

TEST(Pictave, EveryCompressorGivesBackTheFramesAtTheirRate)
{
    const struct {
        QString name;
        const char* codec;
        double tolerance;
    } cases[] = {
        {"H.264", "h264", 6},
        {"MPEG-4", "mpeg4", 6},
        {"Motion JPEG", "mjpeg", 6},
        {"FFV1 (Lossless)", "ffv1", 0},
        {"HuffYUV (Lossless)", "huffyuv", 0},
        {"Ut Video (Lossless)", "utvideo", 0},
        {Uncompressed, "rawvideo", 0},
    };
    for (const auto& [name, codec, tolerance] : cases) {
        // The odd widths have padded rows, 201 bytes filled up to 204 and 963 to 964, which shears
        // the picture if the padding is missed. The rate 29.97 must arrive as exactly 2997/100,
        // although the parameter is a float.
        for (const auto& [parms, rate] :
             {std::pair{Small, "25/1"}, {{67, 45, 24, 29.97f}, "2997/100"}, {{321, 47, 24, 25}, "25/1"}}) {
            SCOPED_TRACE(qPrintable(name + ' ' + QString::number(parms.width) + ' ' + rate));
            const QString path = WriteMovie({name, {}, {.quality = 0.9}}, parms, 7);
            EXPECT_THAT(ProbeMovie(path, "stream=codec_name,avg_frame_rate,nb_frames"),
                        ElementsAre(codec, rate, "7"));
            ExpectFrames(path, parms, 7, tolerance);
        }
    }
}

TEST(Pictave, SixteenBitFramesComeBackAsFromAnUncompressedFile)
{
    // Every value of each 5-bit channel, in a smooth picture that suits the lossy codecs too.
    constexpr tagPICTAVE_PARMS parms{96, 64, 16, 25};
    CDib frame;
    ASSERT_TRUE(frame.Create(parms.width, parms.height, 16));
    // Each channel runs from 0 to 31 and no further, so none spills into its neighbour: 63 / 2 and
    // 95 / 3 both give 31, and so does (95 + 63) / 5.
    for (int y = 0; y < parms.height; ++y) {
        auto* pixel = reinterpret_cast<uint16_t*>(frame.GetRow(y));
        for (int x = 0; x < parms.width; ++x)
            *pixel++ = static_cast<uint16_t>((y / 2) << 10 | (x / 3) << 5 | (x + y) / 5);
    }
    const auto write = [&](const QString& name) { return WriteFrame(name, frame); };
    // The raw file sets the expected expansion to 8 bits per channel, so the lossless codecs must
    // match it exactly.
    const CDib expected = write(Uncompressed);
    ASSERT_EQ(expected.GetSize(), QSize(parms.width, parms.height));
    for (const char* name : {"FFV1 (Lossless)", "HuffYUV (Lossless)", "Ut Video (Lossless)"})
        EXPECT_TRUE(write(name) == expected) << name;
    for (const char* name : {"H.264", "MPEG-4", "Motion JPEG"}) {
        const CDib decoded = write(name);
        ASSERT_EQ(decoded.GetSize(), expected.GetSize()) << name;
        // The sum keeps its sign, so noise cancels out while a shift of the whole picture remains.
        // Expanding 5 bits by a plain shift, 31 to 248 instead of 255, would darken the mean by
        // about 3.5, beyond the limit of 2.
        double bias = 0;
        for (size_t i = 0; i < expected.GetBits().size(); ++i)
            bias += decoded.GetBits()[i] - expected.GetBits()[i];
        EXPECT_LT(std::abs(bias / static_cast<double>(expected.GetBits().size())), 2) << name;
        EXPECT_LE(MeanDifference(decoded, expected), 3) << name;
    }
}

TEST(Pictave, EveryPixelOfAnOddSizeIsAsRightAsAtTheEvenSizeOneLarger)
{
    // Strong colours, the same over each pair of columns and each pair of rows from the top, so that an even
    // size loses none of them.
    const auto makeFrame = [](QSize size, int bitCount) {
        CDib frame;
        EXPECT_TRUE(frame.Create(size.width(), size.height(), bitCount));
        for (int y = 0; y < size.height(); ++y) {
            uint8_t* pixel = frame.GetRow(y);
            // Rows are stored from the bottom up, so the pairs are counted from the top. At height
            // 33, y = 32 and 31 give 0 and y = 0 stands alone with 16; at height 34, y = 1 and 0
            // share that 16. The smaller picture is thus the top left of the larger.
            const int rows = (size.height() - 1 - y) / 2;
            for (int x = 0; x < size.width(); ++x) {
                const int columns = x / 2;
                // The widest picture has 322 columns, so columns reaches 160 and blue exactly 255.
                const int blue = columns * 255 / 160;
                const int green = static_cast<int>(128 + 120 * std::sin((columns + rows) / 3.0));
                // Cycles through 0, 120 and 240.
                const int red = (columns + rows) % 3 * 120;
                if (bitCount == 16) {
                    // Packs the upper five bits of each channel, red highest; the two bytes are
                    // then stored low byte first.
                    const auto value =
                        static_cast<uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
                    *pixel++ = static_cast<uint8_t>(value);
                    *pixel++ = static_cast<uint8_t>(value >> 8);
                } else {
                    *pixel++ = static_cast<uint8_t>(blue);
                    *pixel++ = static_cast<uint8_t>(green);
                    *pixel++ = static_cast<uint8_t>(red);
                    if (bitCount == 32)
                        *pixel++ = 0;
                }
            }
        }
        return frame;
    };
    // An odd width alone, an odd height alone, then both at the two other depths.
    const std::pair<QSize, int> cases[] = {{{321, 32}, 24}, {{64, 33}, 24}, {{321, 33}, 16}, {{321, 33}, 32}};
    for (const char* name : {"MPEG-4", "Motion JPEG"}) {
        for (const auto& [size, bitCount] : cases) {
            SCOPED_TRACE(qPrintable(QString("%1 at %2 x %3, %4 bits")
                                        .arg(name)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(bitCount)));
            // Adds one only to an odd side: 321 x 32 becomes 322 x 32.
            const QSize even(size.width() + size.width() % 2, size.height() + size.height() % 2);
            const QByteArray odd = DecodePlanes(WriteFrameMovie(name, makeFrame(size, bitCount)));
            // The even picture went through the same lossy codec, so the comparison cancels most
            // coding loss and leaves faults at the odd edge. Planes are compared instead of
            // frames, so no conversion back to RGB can blur the result.
            EXPECT_LE(WorstPlaneLineDifference(
                          odd, size, DecodePlanes(WriteFrameMovie(name, makeFrame(even, bitCount))), even),
                      1);
        }
    }
}

TEST(Pictave, SettingsReachTheEncoder)
{
    // The size is taken at once, as the next call writes over the same movie.
    const auto sizeOf = [](const CVideoComprState& state) {
        return QFileInfo(WriteMovie(state, {320, 240, 24, 25})).size();
    };
    for (const char* name : {"H.264", "MPEG-4", "Motion JPEG"})
        EXPECT_LT(sizeOf({name, {}, {.quality = 0.2}}), sizeOf({name, {}, {.quality = 0.9}})) << name;
    // The second field of the state must reach the encoder too: at equal quality the slower preset
    // has to give the smaller file.
    EXPECT_LT(sizeOf({"H.264", "slow", {.quality = 0.9}}), sizeOf({"H.264", "ultrafast", {.quality = 0.9}}));

    // Two P frames to every key frame, whether or not the last B frames may refer to the next key frame.
    for (const auto& [name, run] : {std::pair{"H.264", "BBBPBBBP"}, {"MPEG-4", "BBPBBPBB"}}) {
        SCOPED_TRACE(name);
        const qint64 limited = sizeOf({name, {}, {.quality = 1, .dataRate = 50'000}});
        EXPECT_LT(limited, sizeOf({name, {}, {.quality = 1}}));
        // The same limit over a shorter window must squeeze the file further.
        EXPECT_LT(sizeOf({name, {}, {.quality = 1, .dataRate = 50'000, .windowSize = 3}}), limited);

        const QString path = WriteMovie({name, {}, {.quality = 0.9, .keyFrameRate = 9, .pFramesPerKey = 2}});
        // The types in a row, split at each I. The movie starts with an I, so the first piece is
        // empty. With a key frame every 9 frames the next two pieces hold 8 frames each, and the
        // last, from frame 19 on, is cut short by the end.
        const QStringList runs = ProbeMovie(path, "frame=pict_type").join("").split('I');
        EXPECT_THAT(runs.mid(0, 3), ElementsAre("", run, run));
        ExpectFrames(path, Small, 24, 6);
    }
    for (const char* name : {"H.264", "MPEG-4", "FFV1 (Lossless)"}) {
        const QString path = WriteMovie({name, {}, {.quality = 0.9, .keyFrameRate = 5}}, Small, 11);
        // Key frames at 0, 5 and 10 of the 11 frames.
        EXPECT_EQ(ProbeMovie(path, "frame=key_frame").join(""), "10000100001") << name;
        // No P frame count was asked for, so no B frames may appear.
        EXPECT_FALSE(ProbeMovie(path, "frame=pict_type").contains("B")) << name;
    }
}

TEST(Pictave, KeyFramesAndPFramesComeAsOftenAsAskedThroughCuts)
{
    // Cuts, at which an encoder left to itself would begin a key frame of its own.
    const auto write = [](const CVideoComprState& compressor) {
        const QString path = HomePath("cuts.avi");
        CAviFile file;
        EXPECT_TRUE(file.Open(Small, path, compressor)) << qPrintable(file.GetErrorText());
        for (int number = 0; number < 61; ++number) {
            // Scenes of seven frames, every other one of noise.
            CDib frame = MakeFrame(Small, number);
            // Seeded by the scene, so the seven frames of a noise scene are alike and the picture
            // changes only at the cut. Scenes 1, 3, 5 and 7 are noise.
            std::minstd_rand noise(number / 7);
            if (number / 7 % 2 != 0)
                std::ranges::generate(frame.GetBits(), [&] { return static_cast<uint8_t>(noise()); });
            EXPECT_TRUE(file.AddFrame(frame));
        }
        EXPECT_TRUE(file.Close());
        return path;
    };
    // Key frames at 0, 30 and 60 of the 61 frames, and none at the cuts.
    const QString everyThirty = '1' + QString(29, '0') + '1' + QString(29, '0') + '1';
    for (const char* name : {"H.264", "MPEG-4"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(
            ProbeMovie(write({name, {}, {.quality = 0.5, .keyFrameRate = 30}}), "frame=key_frame").join(""),
            everyThirty);
        const QString path = write({name, {}, {.quality = 0.5, .keyFrameRate = 30, .pFramesPerKey = 2}});
        const QStringList runs = ProbeMovie(path, "frame=pict_type").join("").split('I');
        // Nothing before the first key frame, two full runs, and nothing after the key frame that
        // ends the movie.
        ASSERT_EQ(runs.size(), 4);
        for (const QString& run : runs.mid(1, 2))
            EXPECT_EQ(run.count('P'), 2) << qPrintable(run);
    }

    // More B frames in a row than the codec allows.
    CAviFile file;
    // Of the 29 frames between two key frames one is a P frame, which for H.264 comes last, as the
    // runs in the test above show. That leaves 28 B frames in a row.
    EXPECT_FALSE(
        file.Open(Small, HomePath("cuts.avi"), {"H.264", {}, {.keyFrameRate = 30, .pFramesPerKey = 1}}));
    EXPECT_EQ(file.GetErrorText(),
              "Can't connect to AVI Compressor.\nThis compressor allows no more than 16 B "
              "frames in a row, so it needs more P Frames Per Key.");
}

TEST(Pictave, KeyFramesComeOnTheirGridWithAsManyPFramesBetweenAsAsked)
{
    // Where runs of equal length would give the count, and where they would not.
    const struct {
        // MPEG-4 with 20 and 1 divides evenly, 18 B frames in two runs of 9, while 30 and 3 leaves
        // 26 for four runs. H.264 with 35 and 2 gives two runs of 16, just at the limit. 584 with
        // 40 is one below the 585 that the next test expects to be refused.
        const char* name;
        int keyFrameRate;
        int pFramesPerKey;
    } cases[] = {
        {"MPEG-4", 30, 3}, {"MPEG-4", 15, 1}, {"MPEG-4", 10, 2},   {"MPEG-4", 60, 6}, {"MPEG-4", 10, 5},
        {"MPEG-4", 10, 7}, {"MPEG-4", 20, 1}, {"H.264", 30, 7},    {"H.264", 30, 14}, {"H.264", 10, 4},
        {"H.264", 10, 7},  {"H.264", 35, 2},  {"MPEG-4", 584, 40},
    };
    for (const auto& [name, keyFrameRate, pFramesPerKey] : cases) {
        // Ending within a run of B frames, and just before a key frame.
        for (const int frames : {2 * keyFrameRate + keyFrameRate / 2, 3 * keyFrameRate - 1}) {
            SCOPED_TRACE(qPrintable(
                QString("%1 %2 %3 in %4 frames").arg(name).arg(keyFrameRate).arg(pFramesPerKey).arg(frames)));
            const QString path = WriteMovie(
                {name, {}, {.quality = 0.5, .keyFrameRate = keyFrameRate, .pFramesPerKey = pFramesPerKey}},
                Small, frames);
            // The expected pattern, a 1 at each multiple of keyFrameRate.
            QString keys(frames, '0');
            for (int number = 0; number < frames; number += keyFrameRate)
                keys[number] = '1';
            EXPECT_EQ(ProbeMovie(path, "frame=key_frame").join(""), keys);
            const QStringList runs = ProbeMovie(path, "frame=pict_type").join("").split('I');
            // Both lengths hold three key frames: at a rate of 10, the movies of 25 and 29 frames
            // have them at 0, 10 and 20. The first piece is empty and the last may be cut short,
            // so only the two in the middle are checked.
            ASSERT_EQ(runs.size(), 4);
            for (const QString& run : runs.mid(1, 2)) {
                EXPECT_EQ(run.count('P'), pFramesPerKey) << qPrintable(run);
                // No run may hold 17 B frames in a row, one more than the codec allows.
                EXPECT_FALSE(run.contains(QString(17, 'B'))) << qPrintable(run);
            }
        }
    }
}

TEST(Pictave, FailedOpenSaysWhyAndKeepsTheOldFile)
{
    const QString path = WriteBytes(HomePath("movies/old.avi"), "old");
    // Each error is compared as a prefix, so a text may stop before details that vary. The first
    // line names the stage that failed, and the second, where given, the cause.
    const struct {
        CVideoComprState compressor;
        tagPICTAVE_PARMS parms;
        QString path;
        const char* error;
    } cases[] = {
        {{"Gone"}, Small, path, "Can't add AVI Compressor filter.\nThe compressor Gone is not installed."},
        {{"H.264", "nonsense"}, Small, path, "Can't add AVI Compressor filter.\nThe compressor's conf"},
        {{"MPEG-4"}, {9000, 16, 24, 25}, path, "Can't connect to AVI Compressor."},
        {{"MPEG-4", {}, {.keyFrameRate = 10, .pFramesPerKey = 10}},
         Small,
         path,
         "Can't connect to AVI Compressor.\nP Frames Per Key must be less than Key Frame Every"},
        {{"MPEG-4", {}, {.keyFrameRate = 585, .pFramesPerKey = 40}},
         Small,
         path,
         "Can't connect to AVI Compressor.\nThis compressor puts key frames no more than 600 frames apart"},
        {{Uncompressed}, {64, 48, 8, 25}, path, "Can't connect to AVI Mux."},
        {{Uncompressed}, {-64, 48, 24, 25}, path, "Can't connect to AVI Mux."},
        {{Uncompressed}, {64, 48, 24, 0}, path, "Can't connect to AVI Mux.\nAn AVI file can't have"},
        {{Uncompressed}, {64, 48, 24, 2000}, path, "Can't connect to AVI Mux.\nAn AVI file can't have"},
        {{Uncompressed}, Small, HomePath("movies"), "Can't set output file name."},
        {{Uncompressed}, Small, HomePath("none/new.avi"), "Can't run graph.\nNo such file or directory."},
    };
    // One object takes all the failures in turn, so each row also shows that the one before left
    // it usable.
    CAviFile file;
    for (const auto& row : cases) {
        EXPECT_FALSE(file.Open(row.parms, row.path, row.compressor));
        EXPECT_THAT(file.GetErrorText().toStdString(), StartsWith(row.error));
    }
    {
        // Limited to this block, so that the checks below run with a normal disk.
        const CFullDisk full;
        EXPECT_FALSE(file.Open(Small, path, {Uncompressed}));
    }
    EXPECT_EQ(ReadBytes(path), "old");
    // Hidden files are listed too, so a temporary file left behind by a failed attempt would be
    // seen.
    EXPECT_THAT(QDir(HomePath("movies")).entryList(QDir::Files | QDir::Hidden), ElementsAre("old.avi"));

    // With nothing open, Close succeeds and clears the last error.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.GetErrorText(), "");
}

TEST(Pictave, AStateWithoutANameIsUncompressedWhateverTheLastFileHad)
{
    CAviFile file;
    // The compressed file comes first, so that a compressor carried over to the unnamed state
    // would show in IsCompressed.
    for (const QString& last : {QString("FFV1 (Lossless)"), Uncompressed}) {
        ASSERT_TRUE(file.Open(Small, HomePath("first.avi"), {last}));
        EXPECT_TRUE(file.Close());
        ASSERT_TRUE(file.Open(Small, HomePath("second.avi"), {}));
        EXPECT_FALSE(file.IsCompressed()) << qPrintable(last);
        EXPECT_TRUE(file.Close());
    }
}

TEST(Pictave, AFileIsAMovieWhenItsRiffFormsFitItsLength)
{
    const auto form = [](const char* type, const QByteArray& body) {
        // The length counts the four bytes of the type and the body, but not the padding. For
        // "odd" it is 7, which is odd, so one zero byte follows and the form takes 16 bytes.
        const auto length = static_cast<uint32_t>(4 + body.size());
        return "RIFF" + QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + type + body +
               QByteArray(length & 1, '\0');
    };
    const QByteArray movie = ReadBytes(WriteMovie({Uncompressed}, Small, 2));
    // A zero length is accepted as a recording that was cut off, but a length that disagrees with
    // the file is not. In the text about notes, the four spaces read as a length of more than 500
    // million bytes.
    const struct {
        QByteArray bytes;
        bool isAvi;
    } cases[] = {
        {movie, true},
        {ReadBytes(WriteMovie({"H.264"}, Small, 3)), true},
        {form("AVI ", "odd"), true},
        {form("AVI ", "ab") + form("AVIX", "cd") + form("AVIX", "e"), true},  // beyond 1 GiB
        {QByteArray("RIFF\0\0\0\0AVI LIST", 16), true},                       // never completed
        {movie.chopped(1), false},
        {movie + "x", false},
        {QByteArray(movie).replace(8, 4, "WAVE"), false},
        {form("AVI ", "ab") + form("WAVE", "cd"), false},
        {"RIFF    AVI notes, for the club.\n", false},
        {"RIFF", false},
    };
    for (const auto& [bytes, isAvi] : cases)
        EXPECT_EQ(IsAviFile(WriteBytes(HomePath("file.avi"), bytes)), isAvi)
            << bytes.left(40).toHex().constData();
    // A path without a file is no movie either.
    EXPECT_FALSE(IsAviFile(HomePath("none.avi")));
}

TEST(Pictave, FullDiskIsAnErrorWhenAddingOrClosing)
{
    const QString path = HomePath("movie.avi");
    CAviFile file;
    ASSERT_TRUE(file.Open(Small, path, {Uncompressed}));
    {
        // A raw frame takes 64 * 48 * 3 = 9216 bytes, so a hundred bytes of room cannot hold it.
        const CFullDisk full(QFileInfo(path).size() + 100);
        EXPECT_FALSE(file.AddFrame(MakeFrame(Small, 0)));
        EXPECT_EQ(file.GetErrorText(), "Can't add frame.\nFile too large.");
    }
    // The limit is lifted by now, yet Close must still report the movie that lost a frame.
    EXPECT_FALSE(file.Close());

    // This encoder holds its first frames back until the end.
    ASSERT_TRUE(file.Open(Small, path, {"H.264"}));
    const CFullDisk full(QFileInfo(path).size());
    // Succeeds because nothing is written yet. The failure can surface only in Close, when the
    // encoder gives up what it held back.
    EXPECT_TRUE(file.AddFrame(MakeFrame(Small, 0)));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.GetErrorText(), "Can't stop graph.\nFile too large.");
}

TEST(Pictave, OldFileGivesWayOnlyToAWholeMovie)
{
    const QString path = WriteBytes(HomePath("movies/old.avi"), "old");
    // Lists hidden files as well, so that an unfinished movie beside the old one is noticed.
    const auto onlyFile = [] { return QDir(HomePath("movies")).entryList(QDir::Files | QDir::Hidden); };
    CAviFile file;
    // Past the header and the first frame, which this encoder holds back.
    for (const auto& [compressor, room] : {std::pair{Uncompressed, 20'000}, {"H.264", 5'000}}) {
        SCOPED_TRACE(qPrintable(compressor));
        ASSERT_TRUE(file.Open(Small, path, {compressor}));
        EXPECT_TRUE(file.AddFrame(MakeFrame(Small, 0)));
        {
            // Raw frames take 9216 bytes each, so 20,000 has room for two of them and not for a
            // third.
            const CFullDisk full(room);
            // The results are ignored, because which call fails first depends on how much the
            // encoder holds back. What counts is that Close fails.
            for (int number = 1; number < 8; ++number)
                file.AddFrame(MakeFrame(Small, number));
            EXPECT_FALSE(file.Close());
        }
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_THAT(onlyFile(), ElementsAre("old.avi"));
    }

    // Nor to one without frames.
    ASSERT_TRUE(file.Open(Small, path, {Uncompressed}));
    // A movie without frames is no error, but it must not replace the old file.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadBytes(path), "old");

    ASSERT_TRUE(file.Open(Small, path, {Uncompressed}));
    for (int number = 0; number < 3; ++number)
        EXPECT_TRUE(file.AddFrame(MakeFrame(Small, number)));
    // All frames are in, yet the old file stands until Close puts the finished movie in its place.
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_TRUE(file.Close());
    ExpectFrames(path, Small, 3, 0);
    EXPECT_THAT(onlyFile(), ElementsAre("old.avi"));
}

TEST(Pictave, WrongFrameSpoilsNothingAndReopeningCompletesTheFile)
{
    // The folder names take 200 and 210 bytes in UTF-8, each within the usual limit of 255 for one
    // name, but together a long path. The colon and the %d in the file name must be taken
    // literally, not as a protocol prefix or a number pattern.
    const QString folder = HomePath(QString(100, u'ж') + '/' + QString(70, u'字'));
    ASSERT_TRUE(CreateFolder(folder));
    const QString path = folder + "/a:b %d.avi";
    CAviFile file;
    ASSERT_TRUE(file.Open(Small, path, {"H.264", {}, {.quality = 0.9}}));
    EXPECT_TRUE(file.AddFrame(MakeFrame(Small, 0)));
    // One pixel too wide, so it is refused. The next frame must still be accepted, and the movie
    // must end up with two frames, not three.
    EXPECT_FALSE(file.AddFrame(MakeFrame({65, 48, 24, 25}, 1)));
    EXPECT_TRUE(file.AddFrame(MakeFrame(Small, 1)));
    // No Close before it: opening the next file has to complete the first, as the decoding below
    // confirms.
    EXPECT_TRUE(file.Open(Small, HomePath("next.avi"), {"H.264"}));
    EXPECT_EQ(file.GetErrorText(), "");
    ExpectFrames(path, Small, 2, 6);
}

TEST(Pictave, TextsAreCutToTheirBuffers)
{
    // Never opened, so the calls below must cope with a handle that has no file.
    const CPictaveHandle handle = PictaveCreate();
    EXPECT_FALSE(PictaveIsCompressed(handle));
    EXPECT_FALSE(PictaveAddFrame(handle, nullptr));
    int32_t result = 0;
    EXPECT_EQ(static_cast<int>(PictaveGetLastError(handle, &result)), 22);
    EXPECT_LT(result, 0);
    // Filled with dots, so that a buffer left untouched would not pass for an empty text.
    char error[] = "........";
    char cause[] = "........";
    // The size includes the terminator: 6 leaves five characters, "Can't", and 1 leaves none.
    PictaveGetLastErrorString(handle, error, cause, 6);
    EXPECT_STREQ(error, "Can't");
    PictaveGetLastErrorString(handle, error, cause, 1);
    EXPECT_STREQ(cause, "");
    PictaveDestroy(handle);
}

TEST(Pictave, FindsItsModuleWhereverTheyAreMovedTogether)
{
    // Copies a module into a folder of its own, away from the program's, so that a library that
    // looks beside itself cannot find the original.
    const auto copy = [](const QString& name) {
        return WriteBytes(HomePath("elsewhere/" + name), ReadBytes(GetProgramFolder() + '/' + name));
    };
    QLibrary library(copy("libPictave.so"));
// Takes each function from the copied library, not from the one the test is linked with; decltype
// supplies its type.
#define RESOLVE(name) reinterpret_cast<decltype(&name)>(library.resolve(#name))
    const CPictaveHandle handle = RESOLVE(PictaveCreate)();
    const auto open = [&] {
        RESOLVE(PictaveOpen)(handle, Small, qUtf8Printable(HomePath("movie.avi")), false);
        return static_cast<int>(RESOLVE(PictaveGetLastError)(handle, nullptr));
    };
    // Only the library has been copied so far, so opening fails for lack of the module.
    EXPECT_EQ(open(), 5);

    QLibrary module(copy("Pictave.ax"));
    // Having the module's file in place and loaded is not enough; it has to be registered first.
    EXPECT_EQ(open(), 5);
    EXPECT_EQ(reinterpret_cast<int (*)()>(module.resolve("DllRegisterServer"))(), 0);
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(reinterpret_cast<int (*)()>(module.resolve("DllUnregisterServer"))(), 0);
    // Unregistering takes effect on the same handle at once, with the same error as before.
    EXPECT_EQ(open(), 5);
    // The handle came from the copied library, so that library has to destroy it.
    RESOLVE(PictaveDestroy)(handle);
}
