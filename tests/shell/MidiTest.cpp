/*
 * Plays MIDI messages into the running program and checks what they do to the mixer, the views,
 * the device choice and the stored setup. Some tests go through a virtual controller port, others
 * hand messages straight to the feature and use a fader move to learn when they have been played.
 * Turn finds controller numbers in the default setup, so it fits only while those defaults apply.
 * Settings and setup files have to be written before Start, which reads them.
 */
#include "controls/rows/RowDialogRow.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "shell/features/MidiFeature.h"
#include "shell/features/MixerFeature.h"
#include "tests/support/midi/MidiController.h"
#include "tests/support/shell/FrameTest.h"

#include <QComboBox>
#include <QTabWidget>

using testing::ElementsAre;
using testing::IsEmpty;
using enum MidiTarget;

namespace {

class Midi : public CFrameTest {
protected:
    CMixer& Mixer() { return Frame().FindFeature<CMixerFeature>()->GetMixer(); }
    CMidiSetupDlg& Window() { return Child<CMidiSetupDlg>(Frame(), "MidiSetupDlg"); }
    static QString SetupPath() { return GetAppDataFolder() + "/MIDISetup.txt"; }
    // Lets the tests name a target instead of a number. It reads the defaults, not a mapping
    // learned or loaded later.
    static uint8_t ControllerOf(int param) { return CMidiInfo::GetDefaults().rows[param].mapping.number; }

    /// Returns when the message has been played, which a move of the fader behind it shows.
    void Send(MidiMessage message)
    {
        CMidiFeature& midi = *Frame().FindFeature<CMidiFeature>();
        // Away from 0 first, or the wait below would end at once on the old position.
        Mixer().SetFaderPos(1);
        midi.OnMidiIn(message);
        midi.OnMidiIn({0xB0, ControllerOf(ToParam(FaderPos)), 0});
        ASSERT_TRUE(WaitUntil([&] { return Mixer().GetInfo().faderPos == 0; }));
    }
    void Turn(MidiTarget target, int channel, uint8_t value)
    {
        // 0xB0 is a control change on the first MIDI channel. The channel argument is the mixer's
        // and only selects the controller number.
        Send({0xB0, ControllerOf(ToParam(target, channel)), value});
    }

    // Opens the options, turns to the MIDI page and hands it to the callback. The dialog is modal,
    // so this returns only after it has closed.
    void OnMidiPage(const std::function<void(QWidget& sheet, QComboBox& devices)>& drive)
    {
        const CModalDriver driver([&](QWidget& sheet) {
            sheet.findChild<QTabWidget*>()->setCurrentWidget(&Child(sheet, "MidiPage"));
            drive(sheet, Child<QComboBox>(sheet, "MidiDevice"));
        });
        Execute(CommandId::EditOptions);
    }

    void ExpectFaderToFollow(CMidiController& controller, const std::vector<unsigned char>& message,
                             double to)
    {
        // A message sent before the program listens would be lost, and the wait would run out.
        controller.WaitForListener();
        controller.Send(message);
        // The comparison is exact, so use values that map to exact fractions: 64 gives 0.5, 32
        // gives 0.25 and 127 gives 1.
        EXPECT_TRUE(WaitUntil([&] { return Mixer().GetInfo().faderPos == to; }));
    }
};

TEST_F(Midi, ARealPortMovesTheFaderAndTeachesAMappingThatLasts)
{
    CMidiController controller;
    Start();
    OnMidiPage([](QWidget& sheet, QComboBox& devices) {
        QTest::keyClicks(&devices, CMidiController::Name);
        Click(sheet, "OK");
    });
    ExpectFaderToFollow(controller, {0xB0, 37, 127}, 1);

    Execute(CommandId::ViewMidiSetup);
    Click(Window(), "PageGlobal");
    Click(Window(), "Learn");
    // Chooses the fader's row for learning. The next message then becomes its mapping and moves
    // the fader as well.
    Click(Child(*Window().GetRow(0), "Name"));
    ExpectFaderToFollow(controller, {0xB5, 77, 64}, 0.5);

    Restart();
    // Only the learned mapping can answer this channel and controller, so it must have been
    // stored.
    ExpectFaderToFollow(controller, {0xB5, 77, 32}, 0.25);
    // Quits while the controller still exists, since locals are destroyed before the fixture's
    // TearDown.
    Quit();
}

TEST_F(Midi, AnUnpluggedDeviceIsRememberedAndRefreshFindsIt)
{
    CMidiController controller;
    controller.Unplug();
    CSettings::WriteString(SettingsSection, "MidiDevice", CMidiController::Name);
    const char* const missing = "Can't create MIDI device: Controller:Out is not connected.";
    Start();
    EXPECT_THAT(User().TakeMessages(), ElementsAre(missing));
    OnMidiPage([](QWidget& sheet, QComboBox& devices) {
        EXPECT_EQ(devices.currentText(), "<none>");
        Click(sheet, "OK");
    });
    // Pressing OK with nothing changed must not try the missing device again, which would repeat
    // the message.
    EXPECT_THAT(User().TakeMessages(), IsEmpty());

    // The second time, the input is open but leads nowhere.
    for (const uint8_t value : {127, 0}) {
        controller.Unplug();
        OnMidiPage([&](QWidget& sheet, QComboBox& devices) {
            controller.Plug();
            Click(sheet, "MidiRefresh");
            EXPECT_EQ(devices.currentText(), CMidiController::Name);
        });
        ExpectFaderToFollow(controller, {0xB0, 37, value}, value / 127);
    }

    OnMidiPage([&](QWidget& sheet, QComboBox&) {
        Click(sheet, "MidiRefresh");
        // Unplugged after the refresh listed it, so the page still offers a device that can no
        // longer be opened when the dialog closes.
        controller.Unplug();
    });
    EXPECT_THAT(User().TakeMessages(), ElementsAre(missing));

    // Once the page sees it again, it is tried again.
    controller.Plug();
    OnMidiPage([](QWidget& sheet, QComboBox&) { Click(sheet, "OK"); });
    ExpectFaderToFollow(controller, {0xB0, 37, 127}, 1);
    Quit();
}

TEST_F(Midi, EachMixerTargetChangesItsSettingAndNoOther)
{
    Start();
    tagMIXER_INFO expected = Mixer().GetInfo();
    const auto check = [&](MidiTarget target, int channel, uint8_t data, auto& field, auto value) {
        // The expected settings grow with the calls, and the whole structure is compared after
        // each one. A message that touches a second field therefore fails right here.
        Turn(target, channel, data);
        field = value;
        EXPECT_EQ(Mixer().GetInfo(), expected) << GetParamKey(ToParam(target, channel)).toStdString();
    };
    // Times run up to 30, so 64 lands on exactly 15. Switches are on from 64, and 63 is still off.
    check(AutofadeTime, 0, 64, expected.autofadeTime, 15);
    check(PalTweenTime, 0, 127, expected.palTweenTime, 30);
    check(AutofadePlay, 0, 64, expected.play, 1);
    check(AutofadeLoop, 0, 127, expected.loop, 1);
    check(Mirror, 0, 63, expected.mirror, 0);
    for (const int channel : {0, 1}) {
        tagMIXER_CHAN_INFO& motion = expected.channels[channel];
        check(OriginMotion, channel, 64, motion.orgMotion, OrgMotion::MidiDrag);
        check(OriginMotion, channel, 127, motion.orgMotion, OrgMotion::Lissajous);
        // Damping runs backwards: the lowest value gives the full 1.
        check(Damping, channel, 0, motion.damping, 1);
        check(Tempo, channel, 64, motion.tempo, 125);
        check(PongSpeed, channel, 127, motion.pongSpeed, 10);
        check(LissSpeed, channel, 127, motion.lissaSpeed, 0.1);
        check(LissPhase, channel, 0, motion.lissaPhase, -1);
    }
}

TEST_F(Midi, DragsTheOriginOnlyInMidiDrag)
{
    Start({WriteSnapshot("a.vms")});
    // Gives a damping of 1, so the origin reaches its target in one step and a single OnTimer is
    // enough.
    Turn(Damping, 0, 0);
    // Sent before MidiDrag is on, so it must be dropped and not remembered: the first origin below
    // still has y at 0.
    Turn(OriginY, 0, 127);
    Turn(OriginMotion, 0, 64);
    Turn(OriginX, 0, 127);
    ASSERT_TRUE(Frame().FindFeature<CMixerFeature>()->SetExclusive(true, {{64, 48, 32}}));
    Mixer().OnTimer();
    // The farthest origin is half the image less one pixel, so an image of 64 x 48 would give (31,
    // 23).
    const QSize range = View().GetSnapshot().imgSize / 2 - QSize(1, 1);
    EXPECT_EQ(Mixer().GetOrigin(0), QPoint(range.width(), 0));
    Turn(OriginY, 0, 127);
    Mixer().OnTimer();
    EXPECT_EQ(Mixer().GetOrigin(0), QPoint(range.width(), range.height()));
}

TEST_F(Midi, PlaysEachChannelsOwnViewAndLeavesNoHistory)
{
    Start({WriteSnapshot("a.vms")});
    CVelmorinView& a = View();
    ExecuteAndRender(CommandId::FileNew);
    CVelmorinView& b = View();
    Mixer().SetChannelView(1, &b);
    // A copy of the state at the start, while the next line refers to the view's live snapshot.
    const CSnapshot before = b.GetSnapshot();
    const CSnapshot& now = b.GetSnapshot();
    const int items = b.GetHistory().GetCount();

    Turn(ScrollUp, 1, 0);
    Turn(ScrollRight, 1, 0);
    // Value 0 is enough to trigger these commands. Up means a larger y.
    EXPECT_TRUE(now.center.x > before.center.x && now.center.y > before.center.y);
    Turn(ScrollDown, 1, 0);
    Turn(ScrollLeft, 1, 0);
    // There and back may leave a rounding error, hence the tolerance.
    EXPECT_NEAR((now.center.x - before.center.x).ToDouble(), 0, 1e-12);
    EXPECT_NEAR((now.center.y - before.center.y).ToDouble(), 0, 1e-12);
    Turn(ZoomIn, 1, 0);
    Turn(ZoomIn, 1, 0);
    // Each step doubles the zoom, so two make 4.
    EXPECT_EQ(now.zoom, before.zoom * 4.0);
    Turn(ZoomOut, 0, 0);
    EXPECT_EQ(a.GetSnapshot().zoom.ToDouble(), 0.5);

    Turn(CycleLength, 1, 0);
    Turn(ColorOffset, 1, 32);
    EXPECT_TRUE(now.cycleLen == 1 && now.colorOfs == 0.25);
    WaitForRenders();
    // Checked only after the renders are done, as a history entry could otherwise still be on its
    // way.
    EXPECT_EQ(b.GetHistory().GetCount(), items);

    Turn(ColorCycleRate, 1, 127);
    Turn(ColorCycleEnable, 1, 127);
    EXPECT_NEAR(b.GetCycleRate(), 1, 1e-9);
    EXPECT_TRUE(b.IsColorCycling() && !a.IsColorCycling());

    // With its input disabled the view must ignore the message, so the zoom stays at 0.5 instead
    // of going to 0.25.
    a.SetInputEnabled(false);
    Turn(ZoomOut, 0, 0);
    EXPECT_EQ(a.GetSnapshot().zoom.ToDouble(), 0.5);
}

TEST_F(Midi, TheStoredSetupGoesOverTheDefaultsAndADamagedOneIsKept)
{
    const QByteArray text = "VelmorinMIDI\t1\nMirror\t0\t1\t2\t0\t60\n";
    WriteBytes(SetupPath(), text);
    Start();
    for (const bool mirror : {false, true}) {
        // A note-on for key 60, the number in the stored line. Each note flips the mirror, which
        // starts switched on. Send also needs the fader's default controller, which shows that
        // targets missing from the file keep their defaults.
        Send({0x90, 60, 100});
        EXPECT_EQ(Mixer().GetInfo().mirror, mirror);
    }
    Quit();
    EXPECT_EQ(ReadBytes(SetupPath()), text);

    WriteBytes(SetupPath(), text + "Oops");
    Start();
    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("has an invalid format")));
    Execute(CommandId::ViewMidiSetup);
    Quit();
    // Even after the setup window was opened, quitting must leave the damaged file byte for byte
    // as it was.
    EXPECT_EQ(ReadBytes(SetupPath()), text + "Oops");
}

}  // namespace
