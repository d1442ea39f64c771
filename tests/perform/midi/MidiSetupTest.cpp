/*
 * Follows MIDI from the setup file and the input port to the actions that a performance receives.
 * The file tests write, read and damage a mapping table. The dispatch tests feed messages straight
 * to the dispatcher, which looks up the mappings in the setup and hands batches of actions to a
 * callback. The input tests cover the step before that, where bytes from a port become messages.
 */
#include "perform/midi/MidiSetup.h"

#include "perform/midi/MidiDispatch.h"
#include "perform/midi/MidiIO.h"
#include "tests/support/Support.h"
#include "tests/support/midi/MidiController.h"

#include <cfloat>

using testing::ElementsAre;
using enum MidiTarget;

namespace {

constexpr int Fader = ToParam(FaderPos);

TEST(MidiFile, IsWrittenWithPointsAndReadBack)
{
    const CDecimalComma german;
    CMidiInfo info = CMidiInfo::GetDefaults();
    // Channel 15 and number 127 are the highest that can be read back, and the fractions would
    // show a decimal comma.
    info.rows[ToParam(LissPhase, 1)] = {0.25, -1.5, {MidiEvent::Note, 15, 127}};
    const QString path = HomePath("setup.txt");
    ASSERT_TRUE(info.Write(path));

    const QByteArray text = ReadBytes(path);
    // The fields after the name are range start, range end, event, channel and number.
    EXPECT_TRUE(text.startsWith("VelmorinMIDI\t1\r\nFaderPos\t0\t1\t1\t0\t37\r\n"));
    // Targets without a channel have no digit after their name and precede those that are stored
    // once for each channel.
    EXPECT_TRUE(text.contains("\nPalTweenTime\t0\t1\t1\t0\t42\r\nCycleLength0\t0\t1\t1\t0\t1\r\n"));
    EXPECT_TRUE(text.endsWith("\nLissSpeed1\t0\t1\t1\t0\t35\r\nLissPhase1\t0.25\t-1.5\t2\t15\t127\r\n"));
    CMidiInfo read;
    EXPECT_TRUE(read.Read(path));
    EXPECT_EQ(read, info);

    // As an editor may leave it.
    WriteBytes(path, text + "\r\n \t\n\n");
    // Emptied so that the result of the first reading can't satisfy the comparison.
    read = {};
    EXPECT_TRUE(read.Read(path));
    EXPECT_EQ(read, info);
}

TEST(MidiFile, RefusesDamageAndChangesNothing)
{
    const QByteArray good = "VelmorinMIDI\t1\nMirror 0 1 2 3 4\n";
    // After the bad headers, each text has a valid Mirror row first, which would show in info if
    // rows were stored before the whole file is checked. 4294967297 is 2^32 + 1 and would pass as
    // 1 if it wrapped to 32 bits. Blank lines are accepted at the end, but not between rows.
    for (const QByteArray& text :
         QByteArrayList{"", "VelmorinMIDI\n", "VelmorinMIDI\t2\n", "Velmorin\t1\n", good + "Tempo0 0 1 1 0",
                        good + "tempo0 0 1 1 0 0", good + "Tempo0 0 1 4 0 0", good + "Tempo0 0 1 -1 0 0",
                        good + "Tempo0 0 1 1 16 0", good + "Tempo0 0 1 1 -1 0", good + "Tempo0 0 1 1 0 128",
                        good + "Tempo0 0 1 1 0 4294967297", good + "Tempo0 nan 1 1 0 0",
                        good + "Tempo0 0 1e999 1 0 0", good + "\nTempo0 0 1 1 0 0"}) {
        SCOPED_TRACE(text.toStdString());
        const QString path = WriteBytes(HomePath("setup.txt"), text);
        CMidiInfo info;
        EXPECT_FALSE(info.Read(path));
        EXPECT_THAT(User().TakeMessages(), ElementsAre(path + " has an invalid format."));
        EXPECT_EQ(info, CMidiInfo());
    }
}

class MidiDispatch : public testing::Test {
protected:
    // Uses channel 0 and the default number, so it reaches the parameter only while the setup
    // still has its default mappings.
    static MidiMessage Control(int param, uint8_t value)
    {
        return {0xB0, uint8_t(CMidiInfo::GetDefaults().rows[param].mapping.number), value};
    }

    /// The value that the message gives its parameter.
    float Play(MidiMessage message)
    {
        m_batches.clear();
        m_dispatch.OnMidiIn(message);
        // The batch may come later than the call, so this waits for it. The result is -1 if none
        // arrives.
        return WaitUntil([&] { return !m_batches.empty(); }) ? m_batches.back().back().value : -1;
    }

    CMidiSetup m_setup;
    std::vector<std::vector<MidiAction>> m_batches;
    // Declared last because it uses the setup and its callback fills m_batches.
    CMidiDispatch m_dispatch{m_setup, [this](const auto& actions) { m_batches.push_back(actions); }};
};

TEST_F(MidiDispatch, ControllersAndPitchWheelsSpanTheRange)
{
    // The scale has both an exact middle and an exact end: 64 gives 0.5 and 127 gives 1. In a
    // range from 1 to -1, 64 gives 1 - 0.5 * 2 = 0. Results beyond a float are limited to FLT_MAX.
    const struct {
        double start, end;
        uint8_t data;
        float value;
    } cases[] = {{0, 1, 0, 0},   {0, 1, 32, 0.25}, {0, 1, 64, 0.5},     {0, 1, 127, 1},
                 {1, -1, 64, 0}, {1, -1, 127, -1}, {0.1, 0.7, 0, 0.1f}, {-1e308, 1e308, 127, FLT_MAX}};
    for (const auto& [start, end, data, value] : cases) {
        m_setup.SetRange(Fader, start, end);
        m_setup.SetMapping(Fader, {MidiEvent::Control, 3, 99});
        EXPECT_EQ(Play({0xB3, 99, data}), value);
        // For a pitch wheel only the second data byte counts. Neither the mapped number 99 nor the
        // first data byte 17 matters.
        m_setup.SetMapping(Fader, {MidiEvent::Pitch, 3, 99});
        EXPECT_EQ(Play({0xE3, 17, data}), value);
    }
}

TEST_F(MidiDispatch, NotesAlternateBetweenTheEndsAndNothingElseCounts)
{
    m_setup.SetRange(Fader, 2, 5);
    m_setup.SetMapping(Fader, {MidiEvent::Note, 1, 60});
    // Each message misses in one respect: velocity 0, which means a release, then another kind of
    // event, another channel, another note, and a program change.
    for (const MidiMessage other : {MidiMessage{0x91, 60, 0},
                                    {0x81, 60, 9},
                                    {0xA1, 60, 9},
                                    {0xB1, 60, 9},
                                    {0x90, 60, 9},
                                    {0x91, 61, 9},
                                    {0xC1, 60, 0}})
        m_dispatch.OnMidiIn(other);
    EXPECT_TRUE(m_batches.empty());
    // The first press goes to the end of the range because the parameter is taken to be at its
    // start.
    for (const float value : {5, 2, 5})
        EXPECT_EQ(Play({0x91, 60, 9}), value);
}

TEST_F(MidiDispatch, AFloodKeepsTheLatestLevelsEveryStepAndTheOrderAroundSwitches)
{
    const int x = ToParam(OriginX, 1), motion = ToParam(OriginMotion, 1), zoom = ToParam(ZoomIn);
    m_dispatch.OnMidiIn(Control(Fader, 0));
    // An idle dispatcher delivers at once. What follows closely is collected for the next batch.
    ASSERT_EQ(m_batches.size(), 1U);

    // The last round has i % 128 = 127, which leaves the fader at 1 and x at 0.
    for (int i = 0; i < 1024; i++) {
        m_dispatch.OnMidiIn(Control(Fader, i % 128));
        m_dispatch.OnMidiIn(Control(x, 127 - i % 128));
    }
    for (const MidiMessage message :
         {Control(zoom, 0), Control(zoom, 0), Control(motion, 64), Control(x, 127)})
        m_dispatch.OnMidiIn(message);
    ASSERT_TRUE(WaitUntil([&] { return m_batches.size() > 1; }));
    // Levels are reduced to their latest value, but both zoom steps stay. OriginX appears twice
    // because its values before and after the motion switch must not be merged across it.
    const std::vector<MidiAction> expected = {{Fader, 1, false}, {x, 0, false},        {zoom, 0, false},
                                              {zoom, 0, false},  {motion, 0.5, false}, {x, 1, false}};
    EXPECT_EQ(m_batches[1], expected);
}

TEST(MidiInput, IsQuietWithoutAServer)
{
    // Names a server that doesn't run, so that the test doesn't depend on a JACK server of the
    // machine.
    qputenv("JACK_DEFAULT_SERVER", "velmorin-absent");
    CMidiIO input;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(input.OpenInput("Keys"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(input.GetErrorText(), "Keys is not connected.");
    // The environment belongs to the whole process, so later tests would otherwise look for the
    // absent server too.
    qunsetenv("JACK_DEFAULT_SERVER");
}

TEST(MidiInput, PassesOnWellFormedChannelMessagesInOrder)
{
    CMidiController controller;
    CMidiIO input;
    QByteArray received;
    QObject::connect(&input, &CMidiIO::MidiIn,
                     [&](MidiMessage m) { received.append(m.status).append(m.data1).append(m.data2); });
    ASSERT_TRUE(input.OpenInput(CMidiController::Name));
    // Messages sent before the connection stands could be lost.
    controller.WaitForListener();

    for (const auto& bytes : std::vector<std::vector<unsigned char>>{
             {0x91, 1, 2}, {0xF2, 1, 2}, {0xB0, 200, 2}, {0xB0, 1, 200}, {0xB0}, {0xC0, 3}, {0xBF, 4, 5}})
        controller.Send(bytes);
    // The last message sent is the only one that ends in 5, so once it is here the earlier ones
    // have been passed on or dropped.
    EXPECT_TRUE(WaitUntil([&] { return received.endsWith(5); }));
    // Three messages remain. The program change has one data byte, and its second is filled with
    // 0.
    EXPECT_EQ(received.toHex(), "910102c00300bf0405");
}

}  // namespace
