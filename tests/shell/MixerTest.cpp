/*
 * Checks the mixer from its output frames down to its origin motions, its dialog, its files and
 * the demo. Fixture tests prepare views, take the output live with GoLive and then call NextFrame,
 * which advances the mixer by one timer tick and returns the picture, so time passes in countable
 * frames. The mixer keeps fader, motion and playback state between frames, so the order of calls
 * within a test matters. The tests of COriginMotion and CMixerInfo work on those classes directly,
 * without a window.
 */
#include "perform/mixer/MixerDlg.h"
#include "platform/Archive.h"
#include "platform/Settings.h"
#include "shell/features/MixerFeature.h"
#include "tests/support/Threads.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/shell/FrameTest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

using enum CommandId;
using testing::ElementsAre;

namespace {

class Mixer : public CFrameTest {
protected:
    CMixerFeature& Feature() const { return *Frame().FindFeature<CMixerFeature>(); }
    CMixer& Get() const { return Feature().GetMixer(); }
    CMixerDlg& Sheet() const { return Feature().GetMixerDlg(); }

    CVelmorinView& Show(QSize size, double zoom)
    {
        // Replaces the current view's snapshot and returns only when it is rendered, so the
        // picture can be compared at once.
        View().SetSnapshot(SampleSnapshot(size, zoom));
        WaitForRenders();
        return View();
    }

    void GoLive(QSize size)
    {
        // The assertion leaves only this helper. The calling test goes on even if the output did
        // not go live.
        ASSERT_TRUE(Feature().SetExclusive(true, {{size.width(), size.height(), 32}}));
    }

    QImage NextFrame()
    {
        Get().OnTimer();
        // Copied, so that frames a test keeps do not change when the next one is drawn.
        return Get().GetDisplay().GetBackBuffer().copy();
    }
};

TEST_F(Mixer, ShowsEitherViewOrTheirBlendUntilTheLastDocumentCloses)
{
    Start();
    const QImage a = Show({32, 24}, 1).GetPicture().copy();
    Execute(FileNew);
    const QImage b = Show({32, 24}, 3).GetPicture().copy();
    Get().SetChannelView(1, &View());
    // Mirrored output would not equal the plain pictures compared below.
    Get().SetMirror(false);
    GoLive({32, 24});
    EXPECT_EQ(NextFrame(), a);
    Get().SetFaderPos(1);
    EXPECT_EQ(NextFrame(), b);
    Get().SetFaderPos(0.5);
    const QImage half = NextFrame();
    // Each half is rounded down before adding: 5 and 3 give 2 + 1 = 3, not 4.
    for (int x = 0; x < 32; x++)
        EXPECT_EQ(qBlue(half.pixel(x, 9)), qBlue(a.pixel(x, 9)) / 2 + qBlue(b.pixel(x, 9)) / 2);

    // Only the second view grows, so the two no longer match. Three frames in a row must report
    // this once, and the output falls back to the first channel although the fader is at 0.7.
    View().SetImageSize({64, 24});
    for (const double position : {0.5, 0.6, 0.7}) {
        Get().SetFaderPos(position);
        NextFrame();
    }
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't mix different-sized images."));
    EXPECT_EQ(NextFrame(), a);

    // Otherwise FileClose could stop to ask about saving.
    Services().options.saveChgsWarn = false;
    Execute(FileClose);
    // The channel whose view was closed must move over to the view that is left.
    EXPECT_EQ(Get().GetChannelView(1), &View());
    Execute(FileClose);
    EXPECT_FALSE(Get().IsActive());
}

TEST_F(Mixer, MirrorIsSymmetricAndEveryMotionStaysInsideAnOddImage)
{
    CSettings::WriteFlag(SettingsSection, "UseSSE2", false);
    Start();
    const QImage picture = Show({33, 25}, 1).GetPicture().copy();
    GoLive({32, 24});
    Get().SetOrgMotion(0, OrgMotion::None);
    // With the mirror on, the upper left quarter of the output is a plain piece of the picture.
    // Rows 13 to 24 reach the last row of the 25.
    EXPECT_EQ(NextFrame().copy(0, 0, 16, 12), picture.copy(16, 13, 16, 12));

    tagMIXER_INFO wild;
    // Values far beyond any sensible range. No motion may turn them into an origin outside the
    // picture.
    wild.channels[0] = {OrgMotion::None, INT_MIN, 1e300, 1e300, 1e308, 1e308, -3, 1e308};
    for (int motion = 0; motion < OrgMotionCount; motion++) {
        wild.channels[0].orgMotion = OrgMotion(motion);
        Sheet().SetInfo(wild);
        Get().SetOriginX(0, 7);
        for (int frame = 0; frame < 4; frame++) {
            const QImage shown = NextFrame();
            // Symmetry holds whatever part of the picture is shown, so it can be checked without
            // knowing the origin.
            ASSERT_EQ(shown, shown.mirrored(true, false));
            ASSERT_EQ(shown, shown.mirrored(false, true));
        }
    }
}

TEST_F(Mixer, FollowsAViewThatChangesInTheMiddleOfItsRenders)
{
    Start();
    Show({32, 24}, 1).SetColorCycling(true);
    Get().SetFaderPos(0.5);
    GoLive({32, 24});
    const struct {
        QSize size;
        int quality;
        int antialias;
    } steps[] = {{{300, 201}, 5000, 3}, {{2, 2}, 1, 1}, {{64, 3}, 0, 2}, {{32, 24}, 64, 1}};
    for (const bool mirror : {true, false}) {
        Get().SetMirror(mirror);
        for (const auto& [size, quality, antialias] : steps) {
            CSnapshot snapshot = SampleSnapshot(size);
            snapshot.quality = quality;
            snapshot.antialias = antialias;
            // Unlike Show, this does not wait for the render. The next frame is drawn while the
            // view is still changing size.
            View().SetSnapshot(snapshot);
            NextFrame();
        }
    }

    // The loops end with the mirror off and a 32 x 24 view, the size of the output, so the last
    // frame can be compared with the picture itself. A tween time of 0 makes the inverted palette
    // show at once.
    View().SetColorCycling(false);
    Get().SetPalTweenTime(0);
    Get().SetFaderPos(0);
    Execute(PaletteInvertColor);
    WaitForRenders();
    EXPECT_EQ(NextFrame(), View().GetPicture());
}

TEST(OriginMotion, BouncesGlidesAndSwings)
{
    const struct {
        tagMIXER_CHAN_INFO info;
        std::vector<QPoint> path;
    } cases[] = {
        {{.orgMotion = OrgMotion::PingPong, .pongSpeed = 4}, {{4, 4}, {8, 1}, {5, 3}, {1, 2}, {3, 2}}},
        {{.orgMotion = OrgMotion::MidiDrag, .damping = 0.5}, {{4, 0}, {6, 0}, {7, 0}, {8, 0}}},
        {{.lissaSpeed = M_PI / 2, .lissaXFreq = 1, .lissaYFreq = 1, .lissaPhase = 0.5},
         {{8, 2}, {4, 4}, {0, 2}}},
    };
    for (const auto& [info, path] : cases) {
        COriginMotion motion(info);
        motion.SetTargetX(1);
        for (const QPoint& expected : path) {
            // A range of 9 x 5 allows origins from (0, 0) to (8, 4). In the ping-pong path x goes
            // from 1 to 3, because 1 - 4 = -3 is turned back at the left edge.
            motion.Step({9, 5}, {100, 100});
            EXPECT_EQ(std::pair(motion.GetOrigin().x(), motion.GetOrigin().y()),
                      std::pair(expected.x(), expected.y()));
        }
    }
}

TEST(OriginMotion, ARandomJumpWhoseBeatCannotStartTriesAgainAtTheNextChange)
{
    const tagMIXER_CHAN_INFO info{.orgMotion = OrgMotion::RandomJump, .damping = 1, .tempo = 600};
    COriginMotion motion(info);
    {
        const CThreadShortage shortage;
        EXPECT_FALSE(motion.UpdateTempo(true));
    }
    // The shortage ended with its block, so the same call can now start the beat.
    EXPECT_TRUE(motion.UpdateTempo(true));
    // The jump comes with a beat from another thread, so Step is repeated until it has picked one
    // up.
    EXPECT_TRUE(WaitUntil([&] {
        motion.Step({1000, 1000}, {100, 100});
        return motion.GetOrigin() != QPoint(0, 0);
    }));
}

TEST_F(Mixer, ABeatWithoutAThreadIsNamedOnceForEachTimeTheOutputGoesLive)
{
    Start();
    Show({32, 24}, 1);
    Get().SetOrgMotion(0, OrgMotion::RandomJump);
    for (int live = 0; live < 2; ++live) {
        const CThreadShortage shortage;
        GoLive({32, 24});
        // A new tempo needs the beat again, which fails a second time. The message must still come
        // only once until the output goes live anew.
        Get().SetTempo(0, 90);
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't launch tempo thread."));
        ASSERT_TRUE(Feature().SetExclusive(false, {}));
    }
}

TEST_F(Mixer, AutofadeTurnsAtTheEndAndStopsWithoutLoop)
{
    Start();
    GoLive({32, 24});
    Get().SetAutofadeTime(0.1);  // Two and a half frames.
    Get().SetPlay(true);
    // Time 0.1 gives steps of 1 / 2.5 = 0.4. The third would reach 1.2 and stops at 1, and without
    // the loop the fourth stays there.
    for (const double expected : {0.4, 0.8, 1.0, 1.0}) {
        NextFrame();
        EXPECT_NEAR(Get().GetInfo().faderPos, expected, 1e-9);
    }
    EXPECT_TRUE(Child<QAbstractButton>(Sheet(), "Stop").isChecked());
    Get().SetAutofadeTime(0);
    Get().SetLoop(true);
    Get().SetPlay(true);
    // With a time of 0 the fader jumps from end to end at every frame. It stands at 1 from before,
    // so it goes to 0 first.
    for (const double expected : {0, 1, 0}) {
        NextFrame();
        EXPECT_EQ(Get().GetInfo().faderPos, expected);
    }
}

TEST_F(Mixer, ExclusiveModeAsksAboutTheSizeLimitsTheKeysAndEndsWithEsc)
{
    Start();
    // Answers have to be set before the command, which asks while it runs.
    User().WillAnswer(Answer::Cancel);
    Execute(ViewExclusive);
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't set exclusive mode."));
    User().WillAnswer(Answer::Ok);
    Execute(ViewExclusive);
    // The keys must go to the output window, which passes on only some of them.
    ShowActive(Get().GetDisplay());
    PressShortcut("Ctrl+N");
    EXPECT_EQ(Titles().size(), 1);
    PressShortcut("=");
    EXPECT_EQ(View().GetSnapshot().zoom, 2.0);
    PressShortcut("Esc");
    EXPECT_FALSE(IsChecked(ViewExclusive));
    EXPECT_FALSE(Get().GetDisplay().isVisible());
}

TEST_F(Mixer, PagesEditTheShownChannelAndAFileBringsBackSettingsAndDocuments)
{
    Start({WriteSnapshot("a.vms")});
    Get().SetChannelView(1, Documents().OpenDocumentFile(WriteSnapshot("b.vms", 2)));
    Execute(ViewMixer);
    Sheet().setCurrentIndex(1);
    // The page now shows the second channel, so the fields below have to follow changes to channel
    // 1.
    Click(Sheet(), "B");
    Get().SetOrgMotion(1, OrgMotion::RandomJump);
    EXPECT_EQ(Child<QComboBox>(Sheet(), "Motion").currentText(), "Random Jump");
    TypeInto(Sheet(), "Tempo", "133");
    // Return takes over the typed text, and the field then shows it in its own format.
    QTest::keyClick(&Child(Sheet(), "Tempo"), Qt::Key_Return);
    EXPECT_EQ(Child<QLineEdit>(Sheet(), "Tempo").text(), "133.000");
    Sheet().SetDampingNormalized(1, 0);
    EXPECT_EQ(Child<QLineEdit>(Sheet(), "Damping").text(), "0.0");
    Get().SetFaderPos(0.25);
    const tagMIXER_INFO edited = Get().GetInfo();
    EXPECT_EQ(edited.channels[1].tempo, 133);
    EXPECT_EQ(edited.channels[0], tagMIXER_CHAN_INFO());
    Sheet().setCurrentIndex(2);
    User().WillChooseFile(HomePath("m.vmm"));
    Click(Sheet(), "Save...");

    Restart();
    EXPECT_EQ(Get().GetInfo().channels, edited.channels);
    // A restart brings back the channels but not the fader. Only the file opened below restores
    // all of it, the fader at 0.25 included.
    EXPECT_EQ(Get().GetInfo().faderPos, 0);
    Sheet().setCurrentIndex(2);
    User().WillChooseFile(HomePath("m.vmm"));
    Click(Sheet(), "Open...");
    EXPECT_EQ(Get().GetInfo(), edited);
    EXPECT_EQ(Child<QComboBox>(Sheet(), "ChannelA").currentText(), "a.vms");
    EXPECT_EQ(Child<QComboBox>(Sheet(), "ChannelB").currentText(), "b.vms");
}

TEST_F(Mixer, AFileOfShortBlocksKeepsTheCurrentValuesOfWhatItLacks)
{
    Start();
    Get().SetAutofadeTime(3);
    Get().SetTempo(1, 133);
    // Taken after the two changes, so the time of 3 and the tempo of 133 must survive the loading.
    tagMIXER_INFO expected = Get().GetInfo();
    // The fader's position, the first field of each channel, and no documents.
    const QByteArray hex = "01000000 08000000 000000000000e03f 02000000 04000000 01000000 03000000 0000";
    User().WillChooseFile(WriteBytes(HomePath("short.vmm"), "VmcM" + QByteArray::fromHex(hex)));
    Execute(ViewMixer);
    Sheet().setCurrentIndex(2);
    Click(Sheet(), "Open...");
    expected.faderPos = 0.5;
    expected.channels[0].orgMotion = OrgMotion::PingPong;
    expected.channels[1].orgMotion = OrgMotion::MidiDrag;
    EXPECT_EQ(Get().GetInfo(), expected);
}

TEST(MixerFile, TakesShortBlocksAndRefusesWhatIsOutOfRange)
{
    // Puts the two given blocks between a fixed head and tail, so a case needs to spell out only
    // what it varies. The same file is overwritten at each call.
    const auto read = [](CMixerInfo& info, const char* general, const char* channels) {
        const QByteArray hex = QByteArray("01000000") + general + "02000000" + channels + "0200 0161 00";
        return info.Read(WriteBytes(HomePath("m.vmm"), "VmcM" + QByteArray::fromHex(hex)));
    };
    const char* const half = "08000000 000000000000e03f";
    const char* const motions = "04000000 01000000 03000000";
    CMixerInfo info;
    ASSERT_TRUE(read(info, half, motions));
    EXPECT_EQ(info.faderPos, 0.5);
    EXPECT_EQ(info.autofadeTime, 10);
    EXPECT_EQ(info.channels[1].orgMotion, OrgMotion::MidiDrag);
    EXPECT_THAT(info.docPaths, ElementsAre("a", ""));

    // Each case spoils one of the two blocks.
    for (const auto& [general, channels] : {std::pair{"08000000 000000000000f87f", motions},
                                            {half, "04000000 06000000 00000000"},
                                            {"29000000", motions}}) {
        EXPECT_FALSE(read(info, general, channels));
        EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("bad format")));
        // A refused file must leave the fader value of the earlier good one in place.
        EXPECT_EQ(info.faderPos, 0.5);
    }
}

TEST_F(Mixer, TheDemoIsOfferedRunsAndLeavesEverythingAsItWas)
{
    CSettings::WriteFlag(SettingsSection, "VelmorinViewDemo", true);
    CSettings::WriteFlag(SettingsSection, "CacheImages", false);
    User().WillAnswer(Answer::No, true);
    Start();
    Restart();
    // Differs from the default of 10, so settings that were restored can be told from settings
    // that were merely reset.
    Get().SetAutofadeTime(3);
    const tagMIXER_INFO mix = Get().GetInfo();
    const COptionsInfo options = Services().options;
    const QStringList titles = Titles();

    Execute(HelpDemo);
    ASSERT_TRUE(Get().IsActive());
    WaitForRenders();
    EXPECT_EQ(Get().GetChannelView(1)->GetSnapshot().palette.name, "Aurora");
    EXPECT_EQ(Get().GetChannelView(0)->GetSlideShow().GetItemCount(), 16);
    const QImage frame = NextFrame();
    EXPECT_EQ(frame.size(), QSize(1024, 768));
    // Two frames in a row must differ, as the demo keeps moving.
    EXPECT_NE(NextFrame(), frame);

    Execute(ImageCancel);
    EXPECT_EQ(Titles(), titles);
    EXPECT_EQ(Get().GetInfo(), mix);
    EXPECT_EQ(Services().options, options);
    EXPECT_FALSE(IsEnabled(FileRecentFirst));
    // Objects given to deleteLater go only when such events are delivered. This does it now, so
    // the new document is made after they are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Execute(FileNew);
    EXPECT_TRUE(View().IsFitInWindow());
    EXPECT_EQ(View().GetSlideShow().GetInterval(), 5);
}

TEST_F(Mixer, TheDemoClosesItsViewsOnlyOnceTheirDialogIsGone)
{
    Start();
    const QStringList titles = Titles();
    Execute(HelpDemo);
    ASSERT_TRUE(Get().IsActive());
    // Turns null when the view is deleted, which makes its lifetime visible below.
    const QPointer<CVelmorinView> demo = Get().GetChannelView(0);

    {
        // The demo ends while a dialog of one of its views is open.
        QDialog dialog(demo);
        dialog.setModal(true);
        // With no delay it fires as soon as exec runs the dialog's event loop.
        QTimer::singleShot(0, &dialog, [&] {
            Execute(ImageCancel);
            ASSERT_FALSE(Get().IsActive());
            // Forces pending deletions through. The view must survive this, because it is the
            // parent of a dialog that is still on the stack.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(demo);
            dialog.reject();
        });
        dialog.exec();
        ASSERT_TRUE(demo);
    }
    // The view still exists here but has already stopped working for the demo.
    EXPECT_TRUE(demo->GetSlideShow().GetState() == CSlideShow::State::Stopped);
    // The closing happens later from the event loop, once the dialog is gone.
    EXPECT_TRUE(WaitUntil([&] { return Titles() == titles; }));
}

}  // namespace
