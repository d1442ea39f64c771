/*
 * Types, pastes, clicks and drags in number fields, a spin control and a slider, and checks the
 * text shown and the values reported. Input becomes a value when it is committed: by leaving the
 * field, by Enter, by a spin step or by calling Commit. The value is then limited to the range and
 * reported through Changed, which the fixture collects in changes. The order and number of those
 * reports matter as much as the values, since a repeated one would look like a second edit.
 */
#include "controls/edits/NumEdit.h"

#include "controls/edits/EditSliderCtrl.h"
#include "controls/edits/NoteEdit.h"
#include "controls/edits/NumSpin.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NumEdit : public testing::Test {
protected:
    NumEdit()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* control : std::initializer_list<QWidget*>{&edit, &slider, &note, &ok})
            layout->addWidget(control);
        QObject::connect(&edit, &CNumEdit::Changed, [this](double value) { changes.push_back(value); });
        dialog.resize(400, 200);
        ShowActive(dialog);
    }

    // Puts the whole text in at once instead of key by key. Selecting everything first makes
    // insert replace the old text.
    void Paste(const QString& text)
    {
        edit.selectAll();
        edit.insert(text);
        edit.Commit();
    }

    std::vector<double> changes;
    // Declared before the controls, so it is destroyed after them. Each control has then left its
    // parent, and the dialog doesn't try to delete a member of this fixture.
    QDialog dialog;
    CNumEdit edit;
    CEditSliderCtrl slider;
    CNoteEdit note;
    QPushButton ok;
};

}  // namespace

TEST_F(NumEdit, CommitsOnceWhenLeftAndOnlyAfterTyping)
{
    edit.SetVal(3);
    edit.setFocus();
    PressKey(Qt::Key_Tab);
    edit.setFocus();
    // The "x" isn't taken, and -1.5e1 is -15. Nothing is reported while typing, and visits without
    // typing, before and after, report nothing either.
    TypeOver("-1.5e1x");
    EXPECT_THAT(changes, IsEmpty());
    PressKey(Qt::Key_Tab);
    edit.setFocus();
    PressKey(Qt::Key_Tab);
    EXPECT_THAT(changes, ElementsAre(-15));

    edit.SetIntegerOnly(true);
    // The point isn't taken in integer mode, so "1.5" arrives as 15. Later 99 is cut to the upper
    // limit 16, and a lone "-" holds no number and ends at the lower limit 1.
    FillIn(edit, "1.5");
    edit.SetRange(1, 16);
    FillIn(edit, "99");
    EXPECT_EQ(edit.text(), "16");
    FillIn(edit, "-");
    EXPECT_THAT(changes, ElementsAre(-15, 15, 16, 1));
}

TEST_F(NumEdit, EnterCommitsBeforeTheDefaultButtonActs)
{
    double seen = 0;
    ok.setDefault(true);
    // The handler reads the field during the click, so it sees 7 only if Enter has committed
    // already. The field also loses the focus, which must not report the value a second time.
    QObject::connect(&ok, &QPushButton::clicked, [&] { seen = edit.GetVal(); });
    edit.setFocus();
    TypeOver("7");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(seen, 7);
    EXPECT_THAT(changes, ElementsAre(7));
    EXPECT_FALSE(edit.hasFocus());
}

TEST_F(NumEdit, NeverHandsOutInfinityOrNaN)
{
    edit.SetVal(2);
    // Overflows a double. The old text comes back and no change is reported.
    Paste("1e999");
    EXPECT_EQ(edit.text(), "2");
    Paste("nan");
    edit.SetLogBase(10);
    Paste("-5");
    // With limits set there is a number to fall back on: -5 has no logarithm and gives the lower
    // limit -2, infinity gives the upper limit 3, and 100 gives its logarithm 2.
    edit.SetRange(-2, 3);
    Paste("-5");
    Paste("inf");
    Paste("100");
    EXPECT_THAT(changes, ElementsAre(0, -2, 3, 2));
}

TEST_F(NumEdit, KeepsThePointUnderADecimalComma)
{
    const CDecimalComma german;
    // The fixture built the field before german existed, so it has to be given the current default
    // locale by hand.
    edit.setLocale(QLocale());
    edit.SetRange(0, 10);
    edit.SetPrecision(2);
    // Both the comma and the point are understood as typed, but the text is shown with a point.
    FillIn(edit, "1,5");
    FillIn(edit, "2.5");
    EXPECT_THAT(changes, ElementsAre(1.5, 2.5));
    EXPECT_EQ(edit.text(), "2.50");
}

TEST_F(NumEdit, SpinStepsFromTheTypedTextWithinTheRange)
{
    const auto* spin = new CNumSpin(&edit, 0.25);
    ShowActive(dialog);
    edit.SetRange(0, 1);
    edit.setFocus();
    TypeOver("0.6");
    // The step starts from the typed 0.6 although it wasn't committed, and just the result 0.85 is
    // reported. The next step would reach 1.10 and stops at 1; going down from there gives 0.75.
    Click(*spin->findChild<QWidget*>("up"));
    PressKey(Qt::Key_Up);
    Click(*spin->findChild<QWidget*>("down"));
    EXPECT_THAT(changes, ElementsAre(0.85, 1, 0.75));
}

TEST_F(NumEdit, ReadsAndShowsNoteNames)
{
    note.SetRange(0, 127);
    // The number is 12 times the octave plus the note, so D#5 is 60 + 3. Flats are shown as
    // sharps, and Cb5 falls into the octave below as B4. A missing octave counts as 0, a letter
    // beyond G as G, and plain digits as the number itself. Cb would be -1 and is raised to 0; the
    // huge octave ends at 127.
    const struct {
        const char* typed;
        int number;
        const char* shown;
    } cases[] = {{"d#5", 63, "D#5"}, {"Eb5", 63, "D#5"}, {"Cb5", 59, "B4"},
                 {"Bb3", 46, "A#3"}, {"A", 9, "A0"},     {"60", 60, "C5"},
                 {"z1", 19, "G1"},   {"Cb", 0, "C0"},    {"G99999999999", 127, "G10"}};
    for (const auto& [typed, number, shown] : cases) {
        FillIn(note, typed);
        EXPECT_EQ(note.GetVal(), number) << typed;
        EXPECT_EQ(note.text(), shown);
    }
    // The value left by the last case stays; just its display changes from G10 to a number.
    note.SetNoteMode(false);
    EXPECT_EQ(note.text(), "127");
}

TEST_F(NumEdit, FollowsAndLeadsALogarithmicSlider)
{
    // With these settings the field shows a tenth of the value, and the value grows as 100 to the
    // power of the normalized position: 1 gives 100, shown as 10.00, and 0.5 gives 10.
    const CEditSliderCtrl::INFO info = {0, 40, 10, 20, 20, 5, 10, 2};
    slider.SetInfo(info, &edit);
    slider.SetNormVal(1);
    EXPECT_EQ(edit.text(), "10.00");
    EXPECT_EQ(slider.value(), 40);
    EXPECT_DOUBLE_EQ(CEditSliderCtrl::NormToVal(info, 0.5), 10);
    EXPECT_THAT(changes, IsEmpty());

    // The typed value stands, although the thumb can only come near it.
    FillIn(edit, "0.3");
    // 0.3 stands for the value 3, whose place is 40 * log10(3) / 2 = 9.5, so the thumb goes to 10.
    // That position alone would mean 3.16, but GetVal still returns 3.
    EXPECT_EQ(slider.value(), 10);
    EXPECT_DOUBLE_EQ(slider.GetVal(), 3);
    FillIn(edit, "-1");
    EXPECT_EQ(slider.value(), 0);

    // A click with Shift doesn't go to the place clicked but sets the value 10, shown as 1.00.
    Click(slider, {3, 3}, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), "1.00");
    EXPECT_THAT(changes, ElementsAre(3, -10, 10));
}

TEST_F(NumEdit, SliderJumpsToAClickAndDragsOnFromThere)
{
    slider.SetInfo({0, 10, 0, 1, 0, 0, 1, 0}, &edit);
    const QPoint middle = slider.rect().center();
    Press(slider, middle);
    EXPECT_THAT(changes, ElementsAre(5));
    // Far beyond the right end, so the drag stops at 10. The move after the release must change
    // nothing.
    MoveTo(slider, {5000, 0});
    Release(slider, {5000, 0});
    MoveTo(slider, middle);

    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left})
        PressKey(key);
    // 360 is three notches of the usual 120, yet the slider moves a single step, from 7 to 8.
    QWheelEvent wheel(middle, middle, {}, {0, 360}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    EXPECT_THAT(changes, ElementsAre(5, 10, 8, 7, 8, 7, 8));
}
