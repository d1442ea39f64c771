/*
 * Drives the whole frame with commands, drops and queued answers, and checks which documents are
 * open, which is current and what the frame shows of it. Answers and file choices are queued with
 * User() before the command that asks for them, and messages are collected afterwards with
 * TakeMessages. The last two tests need no frame: one parses argument lists, the other starts the
 * program with files that cannot be opened.
 */
#include "shell/app/CommandLineInfo.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/shell/FrameTest.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

using enum CommandId;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class FrameDocuments : public CFrameTest {
protected:
    void Open(const QString& path)
    {
        User().WillChooseFile(path);
        ExecuteAndRender(FileOpen);
    }

    QString Pane(const QString& name) const { return Child<QLabel>(Frame(), name).text(); }
    QString RecentFile(int index) const
    {
        return Services().commands.GetState(FileRecentFirst + index).Text();
    }

    // Offers copy and move with Shift held, for which Qt proposes a move. The frame has to settle
    // on a copy all the same, because a source that is told of a move may delete its files.
    void Drop(const QStringList& paths)
    {
        QMimeData data;
        data.setUrls(QUrl::fromStringList(paths, QUrl::TolerantMode));
        QDragEnterEvent enter({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&Frame(), &enter);
        QDropEvent drop({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&Frame(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    }
};

TEST_F(FrameDocuments, AFileReplacesOnlyAnUntouchedFirstDocument)
{
    const QString path = WriteSnapshot("a.vms");
    Start();
    Open(WriteBytes(HomePath("damaged.vmp"), "nonsense"));
    EXPECT_THAT(User().TakeMessages(), SizeIs(1));
    // A file that fails to load must not use up the untouched document, which is still there for
    // the next file to replace.
    EXPECT_THAT(Titles(), ElementsAre("Velmorin1"));
    Open(path);
    EXPECT_THAT(Titles(), ElementsAre("a.vms"));

    Restart();
    // Zooming counts as a change, so this time the first document stays and the file opens beside
    // it.
    ExecuteAndRender(ImageZoomIn);
    Open(path);
    EXPECT_THAT(Titles(), ElementsAre("Velmorin1", "a.vms"));
}

TEST_F(FrameDocuments, AnOpenFileIsOnlyActivatedWhateverItIsCalled)
{
    const QString path = WriteSnapshot("a.vms");
    // Gives one file two paths, so comparing path strings alone would open it twice.
    QFile::link(path, HomePath("link.vms"));
    Start({path});
    const CVelmorinView* first = &View();
    Execute(FileNew);

    Open(HomePath("link.vms"));
    EXPECT_EQ(&View(), first);
    EXPECT_THAT(Titles(), ElementsAre("a.vms", "Velmorin1"));
}

TEST_F(FrameDocuments, TitleStatusBarAndWindowMenuFollowTheCurrentDocument)
{
    Start({WriteSnapshot("a&b.vms", 1234567)});
    std::vector<CVelmorinView*> changes;
    // Declared after the vector and so destroyed before it, which cuts the connection before the
    // lambda's target is gone.
    QObject listener;
    QObject::connect(&Documents(), &CDocumentManager::CurrentViewChanged, &listener,
                     [&](CVelmorinView* view) { changes.push_back(view); });
    CVelmorinView* first = &View();
    ExecuteAndRender(FileNew);
    CVelmorinView* second = &View();
    EXPECT_EQ(Frame().windowTitle(), "Velmorin - Velmorin1");
    EXPECT_EQ(Pane("MessagePane"), "X: 0  Y: 0  Z: 1");

    auto& menu = Child<QMenu>(Frame(), "WindowMenu");
    // Stands for opening the menu, so that the window entries are up to date without a popup on
    // the screen. They are the last two actions.
    emit menu.aboutToShow();
    const QList<QAction*> windows = menu.actions().last(2);
    // The ampersand of the file name is doubled, since a single one would mark a shortcut letter.
    EXPECT_EQ(windows[0]->text(), "&1 a&&b.vms");
    EXPECT_TRUE(windows[1]->isChecked());
    windows[0]->trigger();
    EXPECT_EQ(Pane("MessagePane"), "X: 0  Y: 0  Z: 1.23457E+06");
    EXPECT_EQ(Pane("SizePane") + '|' + Pane("QualityPane") + '|' + Pane("AntialiasPane"), "32 x 24|64|1x");

    first->parentWidget()->showMaximized();
    // The brackets belong to a maximized window. The title may change a little later than the
    // window, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return Frame().windowTitle() == "Velmorin - [a&b.vms]"; }));
    Execute(FileClose);
    EXPECT_TRUE(WaitUntil([&] { return Frame().windowTitle() == "Velmorin - [Velmorin1]"; }));
    Execute(FileClose);
    EXPECT_TRUE(WaitUntil([&] { return Frame().windowTitle() == "Velmorin"; }));
    // One entry for each real change: the new document, the menu choice, closing the first and
    // closing the last. Maximizing adds none.
    EXPECT_THAT(changes, ElementsAre(second, first, second, nullptr));
    // Joining the four texts lets one comparison show that all of them are empty.
    EXPECT_EQ(Pane("MessagePane") + Pane("SizePane") + Pane("QualityPane") + Pane("AntialiasPane"), "");
    EXPECT_FALSE(IsEnabled(FileSave));
}

TEST_F(FrameDocuments, ExitClosesNothingUntilEveryChangeIsDealtWith)
{
    Start();
    ExecuteAndRender(ImageZoomIn);
    ExecuteAndRender(FileNew);
    ExecuteAndRender(ImageZoomOut);

    // The No for one document must not close it yet, because the Cancel for the other calls off
    // the whole exit. Both are still open afterwards.
    User().WillAnswer(Answer::No);
    User().WillAnswer(Answer::Cancel);
    Execute(FileExit);
    EXPECT_THAT(Titles(), SizeIs(2));

    User().WillAnswer(Answer::Yes);
    // The folder does not exist, so saving fails, and a failed save has to stop the exit just as
    // Cancel does.
    User().WillChooseFile(HomePath("missing/a.vmp"));
    Execute(FileExit);
    EXPECT_THAT(User().TakeMessages(), SizeIs(1));
    EXPECT_TRUE(Frame().isVisible());

    User().WillAnswer(Answer::Yes);
    User().WillChooseFile(HomePath("a.vmp"));
    User().WillAnswer(Answer::No);
    Execute(FileExit);
    EXPECT_FALSE(Frame().isVisible());

    Restart({HomePath("a.vmp")});
    // The saved document is the first one: its zoom went from 1 to 2, and its history holds the
    // start and that one step.
    EXPECT_EQ(View().GetSnapshot().zoom, 2);
    EXPECT_EQ(View().GetHistory().GetCount(), 2);
}

TEST_F(FrameDocuments, GuardsKeepWindowsOpenBeforeAnyQuestion)
{
    Start();
    ExecuteAndRender(ImageZoomIn);
    // Both guards refuse, and no answer is queued for the changed document, so they have to be
    // asked before the user is.
    Documents().AddCloseGuard([](CVelmorinView&) { return false; });
    Services().AddCloseGuard([] { return false; });
    Execute(FileClose);
    Execute(FileExit);
    EXPECT_THAT(Titles(), SizeIs(1));
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(FrameDocuments, RecentFilesOutliveTheRunAndLoseWhatCannotBeOpened)
{
    Start({WriteSnapshot("a.vms")});
    User().WillChooseFile(HomePath("b.vmp"));
    Execute(FileSaveAs);
    EXPECT_EQ(Frame().windowTitle(), "Velmorin - b.vmp");

    Restart();
    // The list now holds b.vmp before a.vms. Failing to open the first removes it, so a.vms moves
    // up to index 0 and index 1 is disabled.
    QFile::remove(HomePath("b.vmp"));
    Execute(FileRecentFirst);
    EXPECT_THAT(User().TakeMessages(), SizeIs(1));
    EXPECT_TRUE(RecentFile(0).endsWith("a.vms"));
    EXPECT_FALSE(IsEnabled(FileRecentFirst + 1));
    Execute(FileRecentFirst);
    EXPECT_THAT(Titles(), ElementsAre("a.vms"));
}

TEST_F(FrameDocuments, DroppedFilesOpenAndPalettesWaitOutARecording)
{
    Start();
    QStringList palettes;
    QObject listener;
    QObject::connect(&Services().drops, &CFileDrops::PaletteDropped, &listener,
                     [&](CVelmorinView& view) { palettes.append(view.GetDocument().GetTitle()); });
    // The capital extension has to be recognized as a palette too.
    const QString palette = HomePath("p.VMC");
    ASSERT_TRUE(View().GetSnapshot().palette.Save(palette));

    Drop({"file://" + WriteSnapshot("a.vms"), "file://" + palette, "https://localhost/c.vms",
          "file://" + WriteSnapshot("b.vms")});
    EXPECT_TRUE(WaitUntil([&] { return Titles() == QStringList{"a.vms", "b.vms"}; }));
    // The files are taken in the order of the list: the palette arrives when a.vms is current and
    // b.vms is not open yet. The web address is left out although it ends like a document.
    EXPECT_THAT(palettes, ElementsAre("a.vms"));

    Services().modes.SetRecordingMode(true);
    // Recording holds back the palette but not the document dropped with it.
    Drop({"file://" + palette, "file://" + WriteSnapshot("c.vms")});
    EXPECT_TRUE(WaitUntil([&] { return Titles().contains("c.vms"); }));
    EXPECT_FALSE(Services().drops.DropPalette(palette));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't change palette while recording."));
    EXPECT_THAT(palettes, SizeIs(1));
}

TEST_F(FrameDocuments, ADragThatCanOnlyMoveItsFilesIsRefused)
{
    Start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(WriteSnapshot("a.vms"))});
    // Copying is not offered here, so accepting the drag would agree to a move.
    QDragEnterEvent enter({}, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(CommandLine, TakesAFileAndThePrintSwitches)
{
    // The expected text is path, print flag and printer. The "-pt" case with four values gives
    // "a.vms|1|Laser", so driver and port are accepted and dropped, while a print switch that
    // lacks its file or printer is refused.
    const struct {
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {{}, "|0|"},
        {{"/home/a b.vmp"}, "/home/a b.vmp|0|"},
        {{"/p", "a.vms"}, "a.vms|1|"},
        {{"-pt", "a.vms", "Laser", "driver", "port"}, "a.vms|1|Laser"},
        {{"-p"}, "refused"},
        {{"-pt", "a.vms"}, "refused"},
        {{"--help"}, "refused"},
    };
    for (const auto& [arguments, expected] : cases) {
        const std::optional<CCommandLineInfo> info = CCommandLineInfo::Parse(arguments);
        EXPECT_EQ(info ? QString("%1|%2|%3").arg(info->path).arg(info->print).arg(info->printer) : "refused",
                  expected);
    }
}

TEST(CommandLine, AFileThatCannotBeOpenedEndsTheProgram)
{
    // A well-formed file whose picture would have 10,000,000,000 pixels, more than a 32-bit int
    // can count.
    ASSERT_TRUE(SampleSnapshot({100000, 100000}).Save(HomePath("huge.vms")));
    const QString paths[] = {HomePath("missing.vmp"), WriteBytes(HomePath("bad.vms"), "Velmorin\t1\r\nX"),
                             WriteBytes(HomePath("bad.vmp"), "Vmct"), HomePath("huge.vms")};
    for (const QString& path : paths) {
        // Each path gets a program of its own, and ExitInstance has to work after InitInstance has
        // failed.
        CVelmorinApp program;
        EXPECT_FALSE(program.InitInstance({"Velmorin", path})) << qPrintable(path);
        program.ExitInstance();
        EXPECT_THAT(User().TakeMessages(), SizeIs(1)) << qPrintable(path);
    }
}

}  // namespace
