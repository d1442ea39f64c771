/*
 * Drives the MIDI setup dialog through its widgets and checks what lands in the setup object
 * behind it. Edits, learned messages and opened files all go through the dialog into the same
 * setup, which Stored reads back, while Text and IsGreen read what the rows show. A row's index
 * means another target after a change of page, so each test selects its page before it reads rows.
 */
#include "perform/midi/MidiSetupDlg.h"

#include "controls/rows/RowDialogRow.h"
#include "perform/midi/MidiSetup.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using enum MidiTarget;

namespace {

class MidiSetupWindow : public testing::Test {
protected:
    void SetUp() override { ShowActive(m_dialog); }

    QWidget& Row(int index) { return *m_dialog.GetRow(index); }
    QString Text(int row, const char* name) { return Child<QLineEdit>(Row(row), name).text(); }
    // Samples one pixel near the corner, where the row's own background shows.
    bool IsGreen(int row) { return Row(row).grab().toImage().pixelColor(1, 1) == Qt::green; }
    const MidiRow& Stored(MidiTarget target, int channel = 0)
    {
        return m_setup.GetInfo().rows[ToParam(target, channel)];
    }

    // The dialog is constructed with the setup, so the setup must be declared first.
    CMidiSetup m_setup;
    CMidiSetupDlg m_dialog{m_setup};
};

TEST_F(MidiSetupWindow, EditsGoToThePageThatTheyWereTypedOn)
{
    Child(Row(1), "RangeEnd").setFocus();
    TypeOver("-2.5");
    // A programmatic click leaves the focus in the line edit, so the page change itself must store
    // the typed text.
    Child<QAbstractButton>(m_dialog, "PageB").click();
    EXPECT_EQ(Stored(ColorOffset).rangeEnd, -2.5);
    EXPECT_EQ(Text(1, "RangeEnd"), "1");

    // Channels are typed from 1 and stored from 0: 99 is limited to 16 and stored as 15.
    FillIn(Child(Row(1), "Channel"), "99");
    QTest::keyClick(&Child(Row(1), "Event"), Qt::Key_Down);
    EXPECT_EQ(Stored(ColorOffset, 1), (MidiRow{0, 1, {MidiEvent::Note, 15, 20}}));
    EXPECT_EQ(Text(1, "Number"), "G#1");

    Click(m_dialog, "PageGlobal");
    ASSERT_EQ(m_dialog.GetRowCount(), 6);
    FillIn(Child(Row(4), "Number"), "1");
    EXPECT_EQ(Stored(Mirror).mapping.number, 1);
    // By default CycleLength0 has controller 1. Giving that number to Mirror switches the former
    // owner off.
    EXPECT_EQ(Stored(CycleLength).mapping.event, MidiEvent::Off);
}

TEST_F(MidiSetupWindow, LearningTakesAMessageFromItsOwnerAndEndsWithTheWindow)
{
    Click(Child(Row(2), "Name"));
    m_dialog.OnMidiIn({0xB0, 1, 0});
    // Until Learn is on, a message only updates the value shown in its owner's row, here 0 - 64 =
    // -64.
    EXPECT_EQ(m_setup.GetInfo(), CMidiInfo::GetDefaults());
    EXPECT_EQ(Text(0, "Value"), "-64");

    Click(m_dialog, "Learn");
    EXPECT_TRUE(IsGreen(2));
    m_dialog.OnMidiIn({0xB0, 1, 127});
    // A program change can't be mapped, so it must not replace what was just learned.
    m_dialog.OnMidiIn({0xC0, 7, 0});
    EXPECT_EQ(Stored(ColorCycleRate).mapping, (MidiMapping{MidiEvent::Control, 0, 1}));
    EXPECT_EQ(Child<QComboBox>(Row(0), "Event").currentText(), "OFF");
    EXPECT_EQ(Text(2, "Value"), "63");

    Click(Child(Row(3), "RangeStart"));
    EXPECT_TRUE(IsGreen(3) && !IsGreen(2));
    m_dialog.OnMidiIn({0xE4, 9, 70});
    // A pitch wheel has no number, so the first data byte, 9, is not stored.
    EXPECT_EQ(Stored(ColorCycleEnable).mapping, (MidiMapping{MidiEvent::Pitch, 4, 0}));

    m_dialog.close();
    EXPECT_FALSE(Child<QCheckBox>(m_dialog, "Learn").isChecked() || IsGreen(3));
}

TEST_F(MidiSetupWindow, OpensSavesAndResets)
{
    User().WillChooseFile(WriteBytes(HomePath("few.txt"), "VelmorinMIDI\t1\nColorOffset0\t3\t4\t1\t2\t9\n"));
    Click(m_dialog, "Open");
    // Rows that the file lacks become empty rather than keeping their previous or default mapping.
    EXPECT_EQ(Stored(FaderPos), MidiRow());
    EXPECT_EQ(Text(1, "Channel"), "3");

    User().WillAnswer(Answer::No);
    Click(m_dialog, "Reset");
    User().WillChooseFile(HomePath("saved.txt"));
    Click(m_dialog, "Save");
    EXPECT_TRUE(ReadBytes(HomePath("saved.txt")).contains("ColorOffset0\t3\t4\t1\t2\t9"));

    User().WillAnswer(Answer::Yes);
    Click(m_dialog, "Reset");
    EXPECT_EQ(m_setup.GetInfo(), CMidiInfo::GetDefaults());
    EXPECT_EQ(Text(1, "Channel"), "1");
}

}  // namespace
