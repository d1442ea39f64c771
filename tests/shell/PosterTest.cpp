/*
 * Exports a bitmap in the background and ends the export in different ways: finished, paused,
 * aborted, failed or cut short by closing the program. The tests tell the outcome from the names
 * in the "out" folder, where p.vmw holds the rows so far, p.vmx the state of a pause and p.bmp the
 * finished picture. Start() on the progress dialog returns while the export runs, so tests call
 * Finish() before they look at a result, or StartAndHold() to keep an export from ending.
 */
#include "perform/poster/PausedPoster.h"
#include "perform/poster/PosterExport.h"
#include "shell/features/PosterFeature.h"
#include "tests/support/Threads.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/shell/FrameTest.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

using testing::ElementsAre;

namespace {

class Poster : public CFrameTest {
protected:
    void SetUp() override
    {
        Start();
        QDir().mkpath(HomePath("out"));
    }

    // Looked up at each call, so no reference is kept across a Restart().
    CPosterProgressDlg& Progress() const { return Frame().FindFeature<CPosterFeature>()->GetProgressDlg(); }
    // QDir sorts by name unless told otherwise, so tests can list the files in a fixed order.
    static QStringList Files() { return QDir(HomePath("out")).entryList(QDir::Files); }

    void Finish()
    {
        ASSERT_TRUE(WaitUntil([&] { return !Progress().IsRunning(); }));
        EXPECT_FALSE(Services().modes.IsRecordingMode());
    }

    /// Starts an export that stops hearing from the renderers after some strips, so that it has rows under
    /// way until it is ended.
    CPosterExport& StartAndHold()
    {
        Progress().Start(m_order);
        // Exports that have ended may still be children of the dialog, and the newest is the last
        // in the list.
        CPosterExport& running = *Progress().findChildren<CPosterExport*>().back();
        // Has to be in place before WaitUntil() lets events through, or strips could arrive
        // unfiltered.
        running.installEventFilter(&m_hold);
        EXPECT_TRUE(WaitUntil([&] { return running.GetRowsDone() >= HeldRows; }));
        return running;
    }

    // Yes is queued before the click, as Pause asks for confirmation.
    void PauseHalfWay()
    {
        StartAndHold();
        User().WillAnswer(Answer::Yes);
        Click(Progress(), "Pause");
        Finish();
        ASSERT_THAT(Files(), ElementsAre("p.vmw", "p.vmx"));
    }

    QPushButton& CancelButton() const
    {
        return *Progress().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    }
    QPushButton& PauseButton() const { return Child<QPushButton>(Progress(), "Pause"); }

    // Its 400 rows are far more than HeldRows, so a held export still has work left.
    PosterOrder m_order{SampleSnapshot({51, 400}), HomePath("out/p.bmp"), 24, 300};

private:
    static constexpr int HeldRows = 20;

    struct : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Returning true swallows the message. The count is read before the export handles the
            // strip, so at 19 rows a strip still passes, and from 20 on none does.
            return CStripDoneMsg::From(event) &&
                   static_cast<CPosterExport*>(watched)->GetRowsDone() >= HeldRows;
        }
    } m_hold;
};

TEST_F(Poster, DialogMakesExactlyTheSizeAskedForWithTheViewsPixels)
{
    for (const int width : {64, 33}) {
        const CModalDriver driver([&](QWidget& dialog) {
            // 40000 x 40000 is 1.6 billion pixels, which at three bytes each is already 4.8
            // billion bytes, above the 4.29 billion of 4 GiB. The dialog stays open and takes the
            // next size.
            TypeInto(dialog, "width", "40000");
            TypeInto(dialog, "height", "40000");
            Click(dialog, "OK");
            EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("4 GiB")));
            TypeInto(dialog, "width", QString::number(width));
            TypeInto(dialog, "height", "48");
            User().WillChooseFile(HomePath(QString("out/%1.bmp").arg(width)));
            Click(dialog, "OK");
        });
        Execute(CommandId::FilePoster);
        EXPECT_TRUE(Services().modes.IsRecordingMode());
        Finish();
    }
    EXPECT_THAT(Files(), ElementsAre("33.bmp", "64.bmp"));
    const QImage odd(HomePath("out/33.bmp"));
    EXPECT_EQ(odd.size(), QSize(33, 48));
    // 300 dots per inch: 300 / 0.0254 m = 11811.
    EXPECT_EQ(odd.dotsPerMeterX(), 11811);

    // The view can be compared pixel by pixel only with the same size and antialiasing, and once
    // its render is done.
    View().SetImageSize({64, 48});
    View().SetAntialias(3);
    WaitForRenders();
    EXPECT_EQ(QImage(HomePath("out/64.bmp")), View().GetPicture());
}

TEST_F(Poster, PausedAndResumedInAnotherRunGivesTheSameBytes)
{
    PauseHalfWay();
    Restart();
    const CModalDriver driver([](QWidget& dialog) {
        User().WillChooseFile(HomePath("out/p.vmx"));
        Click(dialog, "Resume...");
    });
    Execute(CommandId::FilePoster);
    Finish();
    ASSERT_THAT(Files(), ElementsAre("p.bmp"));
    // Read now, because the uninterrupted export below writes to the same path.
    const QByteArray resumed = ReadBytes(m_order.path);

    Progress().Start(m_order);
    Finish();
    EXPECT_EQ(ReadBytes(m_order.path), resumed);
}

TEST_F(Poster, ResumingRefusesFilesThatDisagreeAndKeepsThem)
{
    PauseHalfWay();
    PausedPoster good;
    CArchive::LoadFile(m_order.GetPausedPath(), [&](CArchive& ar) { good.Serialize(ar); });
    const QByteArray rows = ReadBytes(m_order.GetWorkingPath());
    // The first three change only the copy of the paused state. The fourth shortens the rows on
    // disk, which nothing restores, so it has to stay last.
    const std::function<void(PausedPoster&)> damages[] = {
        [](PausedPoster& paused) { paused.rowMap.push_back(CRowFile::NotStored); },
        [](PausedPoster& paused) { *std::ranges::find(paused.rowMap, 1u) = 0; },
        [](PausedPoster& paused) { paused.snapshot.imgSize.rwidth()++; },
        [&](PausedPoster&) { WriteBytes(m_order.GetWorkingPath(), rows.chopped(4)); },
    };
    for (const auto& damage : damages) {
        PausedPoster paused = good;
        damage(paused);
        CArchive::SaveFile(m_order.GetPausedPath(), [&](CArchive& ar) { paused.Serialize(ar); });
        Progress().Start(m_order);
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't resume poster."));
        EXPECT_FALSE(Services().modes.IsRecordingMode());
        EXPECT_THAT(Files(), ElementsAre("p.vmw", "p.vmx"));
    }
}

TEST_F(Poster, AFullDiskKeepsTheOldBitmapAndTheRowsSoFar)
{
    WriteBytes(m_order.path, "old");
    {
        // Lives only for the first attempt. The picture has 51 x 400 = 20,400 pixels, so 20,000
        // bytes can't hold it even at one byte a pixel.
        const CFullDisk fullDisk(20000);
        Progress().Start(m_order);
        Finish();
    }
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Can't write " + m_order.GetWorkingPath() + ".\nFile too large"));
    EXPECT_EQ(ReadBytes(m_order.path), "old");

    Progress().Start(m_order);
    // Checked before any events are handled, so the rows counted here were taken over from the
    // failed attempt.
    EXPECT_GT(Progress().findChild<CPosterExport*>()->GetRowsDone(), 0);
    Finish();
    EXPECT_THAT(Files(), ElementsAre("p.bmp"));
}

TEST_F(Poster, RefusesAPaletteWhileItRuns)
{
    const QString palette = HomePath("p.vmc");
    // A palette that loads, so only the running export can be the reason for the refusal.
    ASSERT_TRUE(View().GetSnapshot().palette.Save(palette));
    const int items = View().GetHistory().GetCount();
    Progress().Start(m_order);
    EXPECT_FALSE(Services().drops.DropPalette(palette));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't change palette while recording."));
    Finish();
    EXPECT_EQ(View().GetHistory().GetCount(), items);
}

TEST_F(Poster, EachExportOpensOnPauseAndBothButtonsRestWhileTheBitmapIsWritten)
{
    StartAndHold();
    ShowActive(Progress());
    // The next export must open on Pause again although this one leaves the focus on Cancel.
    CancelButton().setFocus();
    User().WillAnswer(Answer::Yes);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(User().Questions().back().text, "Abort poster?");
    Finish();

    StartAndHold();
    ShowActive(Progress());
    User().WillAnswer(Answer::No);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(User().Questions().back().text, "Pause poster export?");
    Progress().Abort();

    Progress().Start(m_order);
    EXPECT_TRUE(CancelButton().isEnabled() && PauseButton().isEnabled());
    // Stays empty if Rendered never arrives, and then the comparison with false fails too.
    std::optional<bool> enabledWhileWriting;
    QObject::connect(
        Progress().findChildren<CPosterExport*>().back(), &CPosterExport::Rendered, &Progress(), [&] {
            enabledWhileWriting = CancelButton().isEnabled() || PauseButton().isEnabled();
            // Enter, pressed while the bitmap is written, is read only once the export is over.
            QCoreApplication::postEvent(&PauseButton(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
        });
    const size_t questions = User().Questions().size();
    Finish();
    // Delivers the Enter that was posted during writing, so that a question it raised would be
    // counted below.
    QCoreApplication::processEvents();
    EXPECT_EQ(enabledWhileWriting, false);
    EXPECT_EQ(User().Questions().size(), questions);
    Progress().Start(m_order);
    EXPECT_TRUE(CancelButton().isEnabled() && PauseButton().isEnabled());
    Finish();
}

TEST_F(Poster, ClosingTheProgramAsksFirst)
{
    Progress().Start(m_order);
    User().WillAnswer(Answer::No);
    EXPECT_FALSE(Frame().close());
    User().WillAnswer(Answer::Yes);
    EXPECT_TRUE(Frame().close());
    // No p.vmx: closing ends the export without saving a paused state.
    EXPECT_THAT(Files(), ElementsAre("p.vmw"));
}

}  // namespace

TEST_F(Poster, AnEngineThatCannotStartIsNamedAndWritesNothing)
{
    {
        // Ends with the block, so the second export can get its threads.
        const CThreadShortage shortage;
        Progress().Start(m_order);
        Finish();
    }
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't launch rendering engine."));
    EXPECT_THAT(Files(), testing::IsEmpty());
    Progress().Start(m_order);
    Finish();
    EXPECT_THAT(Files(), ElementsAre("p.bmp"));
}
