/*
 * Makes each kind of writer fail and checks that the old file keeps its bytes, that nothing is
 * left beside it and that the failure is reported. Two wrappers bring the failure about, one with
 * a file size limit and one with a folder that takes no new entries, and both undo it once the
 * write returns. ExpectHarmlessFailures runs a write under both. The last test makes the same
 * comparison by hand, since its writes run over the event loop or behind a dialog.
 */
#include "avi/VideoComprState.h"
#include "perform/jobs/JobList.h"
#include "perform/midi/MidiInfo.h"
#include "perform/mixer/MixerInfo.h"
#include "perform/poster/PosterExport.h"
#include "perform/record/BitmapFolder.h"
#include "perform/record/Recorder.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "shell/features/PosterFeature.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/shell/FrameTest.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

class Writers : public CFrameTest {};

using Action = std::function<void()>;

// The folder goes unused; it gives both wrappers one signature, so that a loop can go over them.
void OnAFullDisk(const QString&, const Action& write)
{
    // No file may grow past two bytes. The old file of six bytes is not cut by this, only new
    // writes fail.
    const CFullDisk full(2);
    write();
}

void InAReadOnlyFolder(const QString& folder, const Action& write)
{
    // Root may write anywhere, unless it lays that right down.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits the capabilities over two 32-bit words. CAP_DAC_OVERRIDE has number 1, so
    // it lies in the first.
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
    auto fewer = rights;
    // Only the effective set loses the right. It stays in the permitted set, which is what lets
    // the last call take it back.
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, fewer.data()), 0);

    const QFile::Permissions permissions = QFile::permissions(folder);
    // Entries can't be added, renamed or removed, but the old file itself stays writable. A writer
    // that overwrote it in place would succeed here, and the caller would miss the message.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    write();
    QFile::setPermissions(folder, permissions);
    syscall(SYS_capset, &header, rights.data());
}

void ExpectHarmlessFailures(const QString& path, const Action& write)
{
    SCOPED_TRACE(path.toStdString());
    const QFileInfo file(WriteBytes(path, "[old]\n"));
    for (const auto fault : {OnAFullDisk, InAReadOnlyFolder}) {
        fault(file.path(), write);
        // Exactly one message per failure. Taking it also empties the list for the next fault.
        EXPECT_THAT(User().TakeMessages(), testing::ElementsAre(HasText(file.fileName())));
        EXPECT_EQ(ReadBytes(path), "[old]\n");
        // Hidden files count too, so a temporary file left behind shows up.
        EXPECT_EQ(file.dir().entryList(QDir::Files | QDir::Hidden), QStringList{file.fileName()});
    }
    // The next write may use the same folder, where this file would spoil the listing.
    QFile::remove(path);
}

}  // namespace

TEST_F(Writers, CommandsReportAFullDiskOrAReadOnlyFolderAndKeepTheOldFile)
{
    using enum CommandId;
    Start();
    ExecuteAndRender(ImageZoomIn);
    const std::pair<CommandId, const char*> commands[] = {{FileSaveAs, "out/project.vmp"},
                                                          {FileSaveAs, "out/snapshot.vms"},
                                                          {FileExport, "out/image.bmp"},
                                                          {PaletteSave, "out/palette.vmc"},
                                                          {PaletteExport, "out/colors.pal"}};
    for (const auto& [command, name] : commands) {
        ExpectHarmlessFailures(HomePath(name), [&] {
            // The write runs once for each fault and each run takes one reply, so the reply is
            // scripted in here.
            User().WillChooseFile(HomePath(name));
            Execute(command);
        });
    }
    // A failed Save As must neither mark the document as saved nor give it the chosen path.
    EXPECT_TRUE(View().GetDocument().IsModified());
    EXPECT_EQ(View().GetDocument().GetPathName(), "");
}

TEST_F(Writers, SoDoTheFilesOfTheToolWindows)
{
    const QString path = HomePath("out/file");
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CJobList().Write(path)); });
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CMixerInfo().Write(path)); });
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CMidiInfo().Write(path)); });
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CVideoComprState().Write(path)); });
}

TEST_F(Writers, SoDoTheSettings)
{
    Start();
    Quit();
    for (const auto fault : {OnAFullDisk, InAReadOnlyFolder}) {
        Start();
        ASSERT_TRUE(CSettings::Close());
        // Read after Close has succeeded and before the command, so a change that the command
        // makes must not be in the file after the failed save.
        const QByteArray old = ReadBytes(GetSettingsPath());
        Execute(CommandId::ViewStatusBar);
        fault(QFileInfo(GetSettingsPath()).path(), [this] { Quit(); });
        EXPECT_THAT(User().TakeMessages(), testing::Contains(HasText("Can't save the settings")));
        EXPECT_EQ(ReadBytes(GetSettingsPath()), old);
    }
}

// Their owners' tests fill the disk; these take away the folder.
TEST_F(Writers, SoDoPostersMoviesAndPrints)
{
    Start();
    const QString folder = HomePath("out");
    const auto expectOnlyOld = [&](const QString& path) {
        EXPECT_EQ(ReadBytes(path), "[old]\n");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()});
    };

    CPosterProgressDlg& poster = Frame().FindFeature<CPosterFeature>()->GetProgressDlg();
    const PosterOrder order{SampleSnapshot({51, 400}), WriteBytes(HomePath("out/p.bmp"), "[old]\n"), 24, 300};
    InAReadOnlyFolder(folder, [&] {
        poster.Start(order);
        // The poster works on while the event loop runs, so the folder has to stay closed until it
        // ends. A failed assertion leaves only the lambda, and the permissions still come back.
        ASSERT_TRUE(WaitUntil([&] { return !poster.IsRunning(); }));
    });
    EXPECT_THAT(User().TakeMessages(), testing::ElementsAre(HasText("p.vmw")));
    expectOnlyOld(order.path);
    QFile::remove(order.path);

    // A pause that can't be written leaves the poster running, and the user may try again.
    poster.Start(order);
    auto* running = poster.findChild<CPosterExport*>();
    // The pause is to meet a poster that has begun, with at least one row done.
    ASSERT_TRUE(WaitUntil([&] { return running->GetRowsDone() > 0; }));
    InAReadOnlyFolder(folder, [&] {
        User().WillAnswer(Answer::Yes);
        Click(poster, "Pause");
    });
    EXPECT_THAT(User().TakeMessages(), testing::ElementsAre(HasText("p.vmx")));
    EXPECT_TRUE(poster.IsRunning());
    // The failed pause has used up its answer, so the second click needs another.
    User().WillAnswer(Answer::Yes);
    Click(poster, "Pause");
    ASSERT_TRUE(WaitUntil([&] { return !poster.IsRunning(); }));
    // After the pause these two files are there and p.bmp is not.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"p.vmw", "p.vmx"}));
    QDir(folder).removeRecursively();

    CRecordInfo movie;
    movie.frameCount = 3;
    movie.rangeEnd = 2;
    movie.frameRate = 10;
    movie.points = {SampleSnapshot(), SampleSnapshot({32, 24}, 4)};
    CRecordInfo bitmaps = movie;
    bitmaps.toBitmaps = true;
    // The movie's text is the writer's own, which names the step that failed and why.
    const std::tuple<CRecordInfo, QString, QString> recordings[] = {
        {movie, HomePath("out/movie.avi"), "Can't run graph.\nPermission denied."},
        {bitmaps, GetBitmapPath(folder, 0), QFileInfo(GetBitmapPath(folder, 0)).fileName()}};
    CRecorder& recorder = *Frame().findChild<CRecorder*>();
    for (const auto& [info, old, text] : recordings) {
        WriteBytes(old, "[old]\n");
        std::optional<RecordOutcome> outcome;
        InAReadOnlyFolder(folder, [&] {
            recorder.StartUnattended(
                {info, CVideoComprState{"FFV1 (Lossless)"}, info.toBitmaps ? folder : old, {}},
                [&](const RecordOutcome& end) { outcome = end; });
            ASSERT_TRUE(WaitUntil([&] { return outcome && Titles().size() == 1; }));
        });
        // Asserted again out here, since the assertion in the lambda doesn't end the test and the
        // next line reads the outcome.
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->status, RecordOutcome::Status::Error) << old.toStdString();
        // The error arrives with the outcome. A message box on top of it would be left over and
        // fail the test at its end.
        EXPECT_THAT(outcome->errorText, HasText(text));
        expectOnlyOld(old);
        QFile::remove(old);
    }

    const QString pdf = WriteBytes(HomePath("out/page.pdf"), "[old]\n");
    InAReadOnlyFolder(folder, [&] {
        const CModalDriver driver([&](QWidget& dialog) {
            auto& printDialog = dynamic_cast<QPrintDialog&>(dialog);
            printDialog.printer()->setOutputFileName(pdf);
            // The qualified call goes past any override of done in the print dialog and accepts at
            // once, with the file name just set.
            printDialog.QDialog::done(QDialog::Accepted);
        });
        Execute(CommandId::FilePrint);
    });
    EXPECT_THAT(User().TakeMessages(), testing::ElementsAre(HasText("page.pdf")));
    expectOnlyOld(pdf);
}
