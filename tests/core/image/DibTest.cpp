/*
 * Checks that bitmaps keep their picture through archives, BMP files and QImage, and that damaged
 * input is refused without harm to the picture already held. Most cases start from one 2 x 2
 * picture, written out as an archive record and as a BMP file, and Patched changes a few bytes to
 * make a variant. Load and Store go through the archive, while TopDownColors reads pixels in an
 * order that does not depend on the storage. The last test covers the fitting of a rectangle to an
 * aspect ratio.
 */
#include "core/image/Dib.h"

#include "core/image/FitAspectRect.h"
#include "platform/Archive.h"
#include "tests/support/Support.h"

namespace {

// Blue and green in the bottom row, red and white above them.
const QByteArray Pixels = QByteArray::fromHex("ff0000 00ff00 0000  0000ff ffffff 0000");
// A row is two pixels of three bytes, padded from 6 to 8, which is the 08 in the header. The
// header takes 24 bytes, so tests can cut it off with left(24).
const QByteArray Record =
    QByteArray::fromHex("00000000 02000000 02000000 08000000 0100 1800 00000000") + Pixels;
// The file size 0x46 is 70: 54 bytes of headers and 16 of pixels. 0x0ec4 is 3780 pixels per metre,
// or 96 per inch, so Save has to be called with 96 to match.
const QByteArray Bmp =
    QByteArray::fromHex("424d 46000000 00000000 36000000  28000000 02000000 02000000 0100 1800"
                        "00000000 10000000 c40e0000 c40e0000 00000000 00000000") +
    Pixels;

void Load(CDib& dib, const QByteArray& bytes)
{
    CArchive::LoadBytes(bytes, "dib", [&](CArchive& archive) { dib.Serialize(archive); });
}

QByteArray Store(CDib& dib)
{
    return CArchive::StoreBytes([&](CArchive& archive) { dib.Serialize(archive); });
}

// Overwrites as many bytes as the patch has, so the length and later offsets stay the same.
QByteArray Patched(QByteArray bytes, int offset, const char* hex)
{
    const QByteArray patch = QByteArray::fromHex(hex);
    return bytes.replace(offset, patch.size(), patch);
}

std::vector<QRgb> TopDownColors(const CDib& dib)
{
    QImage image;
    EXPECT_TRUE(dib.ToBitmap(image));
    // Reading width * height values in one go needs 32-bit pixels, whose rows have no padding in
    // between. QImage keeps its top row first.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return {pixels, pixels + image.width() * image.height()};
}

TEST(Dib, EveryFormShowsTheSamePictureRightWayUp)
{
    const std::vector<QRgb> colors{0xFFFF0000, 0xFFFFFFFF, 0xFF0000FF, 0xFF00FF00};
    CDib dib;
    // The last header field is filled with junk: loading ignores it, and Store writes zeros there
    // again.
    Load(dib, Patched(Record, 20, "78563412"));
    EXPECT_EQ(TopDownColors(dib), colors);
    EXPECT_EQ(Store(dib), Record);

    const QString path = HomePath("picture.bmp");
    ASSERT_TRUE(dib.Save(path, 96));
    EXPECT_EQ(ReadBytes(path), Bmp);
    CDib other;
    ASSERT_TRUE(other.Load(path));
    EXPECT_TRUE(other == dib);
    for (const auto format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        ASSERT_TRUE(other.FromBitmap(QImage(path).convertToFormat(format)));
        EXPECT_EQ(other.GetBitCount(), format == QImage::Format_RGB32 ? 32 : 24);
        EXPECT_EQ(TopDownColors(other), colors);
    }

    // A height of -2 means that the top row comes first, so the two 8-byte rows change places as
    // well.
    const QByteArray topDown = Patched(Bmp.left(54), 22, "feffffff") + Pixels.mid(8) + Pixels.left(8);
    ASSERT_TRUE(other.Load(WriteBytes(path, topDown)));
    EXPECT_TRUE(other == dib);
    // The same picture with 16 bits per pixel and five bits per channel: 0x001f is blue, 0x7c00
    // red. A full channel of 31 must widen to 255, not to 248.
    Load(other,
         Patched(Record.left(24), 12, "04000000 0100 1000") + QByteArray::fromHex("1f00 e003 007c ff7f"));
    EXPECT_EQ(TopDownColors(other), colors);
}

TEST(Dib, RefusesDamageAndKeepsItsPicture)
{
    CDib dib;
    EXPECT_THROW(Store(dib), CArchiveException);
    Load(dib, Record);

    const QByteArray records[] = {
        Record.chopped(1),
        Patched(Record, 4, "03000000"),             // wider than its rows
        Patched(Record, 8, "ffffff7f"),             // more rows than bytes
        Patched(Record, 8, "feffffff"),             // negative height
        Patched(Record, 12, "04000000"),            // rows too short
        Patched(Record, 12, "04000000 0100 0800"),  // no colour table to go with 8 bits
        Patched(Record, 4, "00000000 02000000 00000000"),
    };
    for (const QByteArray& record : records)
        EXPECT_THROW(Load(dib, record), CArchiveException) << record.toHex().constData();

    // The height 0x80000000 is the lowest int, whose sign cannot be turned around without
    // overflow.
    const QByteArray files[] = {
        Bmp.chopped(1),
        Patched(Bmp, 0, "4141"),
        Patched(Bmp, 10, "ffffffff"),
        Patched(Bmp, 22, "00000080"),
        Patched(Bmp, 30, "01"),
    };
    for (const QByteArray& file : files)
        EXPECT_FALSE(dib.Load(WriteBytes(HomePath("damaged.bmp"), file))) << file.toHex().constData();

    // Would need 15 million bytes a row, about 75 terabytes in total. After this and the refusals
    // above, the dib still stores its first record.
    EXPECT_FALSE(dib.Create(5'000'000, 5'000'000, 24));
    EXPECT_EQ(Store(dib), Record);
}

TEST(Dib, AFileIsABitmapWhenItsHeadersFitItsLength)
{
    const struct {
        QByteArray bytes;
        bool isBmp;
        bool isWhole;  // As a 2 x 2 picture of 24 bits.
    } cases[] = {
        {Bmp, true, true},
        {Patched(Bmp, 22, "feffffff"), true, true},  // top row first
        {"BMX club: rides on Sunday, rain or shine.\n", false, false},
        {"BM", false, false},
        {Bmp.chopped(1), false, false},
        {Bmp + "x", false, false},
        {Patched(Bmp, 2, "00000000"), false, false},
        {Patched(Bmp, 10, "47000000"), false, false},           // pixels beyond the end
        {Patched(Bmp, 2, "42000000").chopped(4), true, false},  // rows cut
        {Patched(Bmp, 18, "01000000"), true, false},
        {Patched(Bmp, 28, "2000"), true, false},
        {Patched(Bmp, 30, "01"), true, false},
    };
    // IsBmpFile goes by headers and length, so a file 4 bytes short passes if its size field says
    // 66; IsWholeBmpFile also wants the rows, dimensions and depth to match.
    for (const auto& [bytes, isBmp, isWhole] : cases) {
        const QString path = WriteBytes(HomePath("file.bmp"), bytes);
        EXPECT_EQ(IsBmpFile(path), isBmp) << bytes.toHex().constData();
        EXPECT_EQ(IsWholeBmpFile(path, {2, 2}, 24), isWhole) << bytes.toHex().constData();
    }
    EXPECT_FALSE(IsBmpFile(HomePath("none.bmp")));
    // This path is the directory itself, which must count as no bitmap.
    EXPECT_FALSE(IsBmpFile(HomePath()));

    CDib dib;
    ASSERT_TRUE(dib.Create(33, 7, 24));
    ASSERT_TRUE(dib.Save(HomePath("saved.bmp"), 72));
    EXPECT_TRUE(IsWholeBmpFile(HomePath("saved.bmp"), {33, 7}, 24));
    EXPECT_FALSE(IsWholeBmpFile(HomePath("saved.bmp"), {33, 7}, 32));
}

TEST(Dib, FailedSaveSaysWhyAndKeepsTheOldFile)
{
    CDib dib;
    Load(dib, Record);
    const QString path = WriteBytes(HomePath("picture.bmp"), "old");
    QString error;
    {
        // The inner block ends the shortage before the file is read back.
        const CFullDisk full(60);
        EXPECT_FALSE(dib.Save(path, 72, &error));
    }
    EXPECT_TRUE(error.contains("picture.bmp")) << error.toStdString();
    EXPECT_FALSE(CDib().Save(path, 72));
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(FitAspectRect, CentresTheLargestRectangleOfThatShape)
{
    // The height limits the first case: 100 * 4 / 3 rounds to 133, and (400 - 133) / 2 = 133 moves
    // the left edge from 10 to 143. In the next, the width limits: 66.7 rounds to 67. An empty
    // area or a zero in the ratio returns the area unchanged.
    EXPECT_EQ(FitAspectRect({10, 20, 400, 100}, {4, 3}), QRect(143, 20, 133, 100));
    EXPECT_EQ(FitAspectRect({0, 0, 100, 400}, {3, 2}), QRect(0, 166, 100, 67));
    EXPECT_EQ(FitAspectRect({5, 5, 0, 100}, {4, 3}), QRect(5, 5, 0, 100));
    EXPECT_EQ(FitAspectRect({5, 5, 50, 100}, {0, 3}), QRect(5, 5, 50, 100));
}

}  // namespace
