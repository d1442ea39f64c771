/*
 * Checks that saving replaces a file completely or not at all, and that text files look the same
 * in any locale. The save tests put an old file in place, interrupt SaveFile in the middle and
 * read the old content back.
 */
#include "platform/File.h"

#include "platform/Text.h"
#include "platform/TextFile.h"
#include "tests/support/Support.h"

#include <QDir>

#include <sys/stat.h>

#include <csignal>

TEST(File, AFullDiskLeavesTheOldFileAndNothingElse)
{
    const QString path = WriteBytes(HomePath("out/file"), "old");
    // The small write fails only when the buffer is flushed.
    for (const int size : {100, 1 << 20}) {
        const QByteArray bytes(size, 'x');
        const CFullDisk fullDisk(10);
        try {
            SaveFile(path, [&](QIODevice& file) { WriteAll(file, bytes.data(), size, path); });
            // Reached only if SaveFile didn't throw.
            ADD_FAILURE() << size;
        } catch (const CFileException& error) {
            EXPECT_EQ(error.GetErrorMessage(), "Can't write " + path + ".\nFile too large") << size;
        }
    }
    EXPECT_EQ(ReadBytes(path), "old");
    // Hidden files are listed too, so that a leftover temporary file would be found.
    EXPECT_EQ(QDir(HomePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST(File, BeingKilledDuringASaveLeavesTheOldFile)
{
    const QString path = WriteBytes(HomePath("file"), "old");
    const QByteArray bytes(1 << 20, 'x');
    const auto writeAndDie = [&](QIODevice& file) {
        WriteAll(file, bytes.data(), bytes.size(), path);
        std::raise(SIGKILL);
    };
    // The save dies in a child process, which leaves this one to look at the file.
    EXPECT_EXIT(SaveFile(path, writeAndDie), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(File, APipeIsRefusedInsteadOfWaitedFor)
{
    // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
    // here.
    ASSERT_EQ(mkfifo(qPrintable(HomePath("pipe")), 0600), 0);
    EXPECT_THROW(LoadFile(HomePath("pipe"), [](QIODevice&) {}), CFileException);
}

TEST(TextFile, WritesPointsAndCrLfInAnyLocaleAndReadsEitherEnding)
{
    const CDecimalComma comma;
    const QString path = HomePath("text");
    // Each of these characters takes two bytes in UTF-8, so the line has 10000 bytes.
    const QString longLine(5000, QChar(0xE9));
    CTextFile::Save(path, [&](CTextFile& file) { file.Write(FormatText("%g\n", 1.5) + longLine + '\n'); });
    ASSERT_EQ(ReadBytes(path), "1.5\r\n" + longLine.toUtf8() + "\r\n");

    // Adds an empty line that ends in a bare LF and a last line with no ending.
    WriteBytes(path, ReadBytes(path) + "\nlast");
    CTextFile::Load(path, [&](CTextFile& file) {
        double value = 0;
        EXPECT_EQ(ScanText(file.ReadLine().value(), "%lf", &value), 1);
        EXPECT_EQ(value, 1.5);
        EXPECT_EQ(file.ReadLine(), longLine);
        EXPECT_EQ(file.ReadLine(), "");
        EXPECT_EQ(file.ReadLine(), "last");
        return !file.ReadLine();
    });
}
