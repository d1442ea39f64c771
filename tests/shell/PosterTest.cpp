#include "perform/poster/PausedPoster.h"
#include "perform/poster/PosterExport.h"
#include "shell/features/PosterFeature.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/shell/FrameTest.h"

#include <QDir>

using testing::ElementsAre;

namespace {

class Poster : public CFrameTest {
protected:
    void SetUp() override
    {
        Start();
        QDir().mkpath(HomePath("out"));
    }

    CPosterProgressDlg& Progress() const { return Frame().FindFeature<CPosterFeature>()->GetProgressDlg(); }
    static QStringList Files() { return QDir(HomePath("out")).entryList(QDir::Files); }

    void Finish()
    {
        ASSERT_TRUE(WaitUntil([&] { return !Progress().IsRunning(); }));
        EXPECT_FALSE(Services().modes.IsRecordingMode());
    }

    /// Stops hearing from the renderers after some strips, and pauses with rows still under way.
    void PauseHalfWay()
    {
        Progress().Start(m_order);
        auto* running = Progress().findChild<CPosterExport*>();
        struct : QObject {
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                return CStripDoneMsg::From(event) &&
                       static_cast<CPosterExport*>(watched)->GetRowsDone() >= 20;
            }
        } hold;
        running->installEventFilter(&hold);
        ASSERT_TRUE(WaitUntil([&] { return running->GetRowsDone() >= 20; }));
        User().WillAnswer(Answer::Yes);
        Click(Progress(), "Pause");
        Finish();
        ASSERT_THAT(Files(), ElementsAre("p.vmw", "p.vmx"));
    }

    PosterOrder m_order{SampleSnapshot({51, 400}), HomePath("out/p.bmp"), 24, 300};
};

TEST_F(Poster, DialogMakesExactlyTheSizeAskedForWithTheViewsPixels)
{
    for (const int width : {64, 33}) {
        const CModalDriver driver([&](QWidget& dialog) {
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
    EXPECT_EQ(odd.dotsPerMeterX(), 11811);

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
        const CFullDisk fullDisk(20000);
        Progress().Start(m_order);
        Finish();
    }
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Can't write " + m_order.GetWorkingPath() + ".\nFile too large"));
    EXPECT_EQ(ReadBytes(m_order.path), "old");

    Progress().Start(m_order);
    EXPECT_GT(Progress().findChild<CPosterExport*>()->GetRowsDone(), 0);
    Finish();
    EXPECT_THAT(Files(), ElementsAre("p.bmp"));
}

TEST_F(Poster, RefusesAPaletteWhileItRuns)
{
    const QString palette = HomePath("p.vmc");
    ASSERT_TRUE(View().GetSnapshot().palette.Save(palette));
    const int items = View().GetHistory().GetCount();
    Progress().Start(m_order);
    EXPECT_FALSE(Services().drops.DropPalette(palette));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't change palette while recording."));
    Finish();
    EXPECT_EQ(View().GetHistory().GetCount(), items);
}

TEST_F(Poster, ClosingTheProgramAsksFirst)
{
    Progress().Start(m_order);
    User().WillAnswer(Answer::No);
    EXPECT_FALSE(Frame().close());
    User().WillAnswer(Answer::Yes);
    EXPECT_TRUE(Frame().close());
    EXPECT_THAT(Files(), ElementsAre("p.vmw"));
}

}  // namespace
