/*
 * Drives the view's dialogs through their fields and keys and checks what they accept, convert and
 * hand back. Submit types into named fields, presses Enter and returns the messages, so an empty
 * result means the dialog was accepted and closed. Texts stay in the fields between submissions of
 * the same dialog, and many steps build on the values left by the one before.
 */
#include "controls/dialogs/WindowPlacement.h"
#include "docview/view/dialogs/AntialiasDlg.h"
#include "docview/view/dialogs/BoundsDlg.h"
#include "docview/view/dialogs/CoordsDlg.h"
#include "docview/view/dialogs/ImageSizeDlg.h"
#include "docview/view/dialogs/ImageSizeResDlg.h"
#include "docview/view/dialogs/QualityDlg.h"
#include "platform/Settings.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/widgets/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Fills in fields and presses Enter. Returns the messages; the dialog stays open just when there are any.
QStringList Submit(QDialog& dialog, std::initializer_list<std::pair<const char*, QString>> fields)
{
    dialog.show();
    for (const auto& [name, text] : fields)
        Child<QLineEdit>(dialog, name).setText(text);
    QTest::keyClick(&dialog, Qt::Key_Return);
    // Taking the messages also clears them, so each submission is judged by its own.
    const QStringList messages = User().TakeMessages();
    EXPECT_EQ(dialog.isVisible(), !messages.isEmpty());
    return messages;
}

void StepUnit(QDialog& dialog, const char* name, Qt::Key key)
{
    QTest::keyClick(&Child<QComboBox>(dialog, name), key);
}

}  // namespace

TEST(CoordsDlg, TakesOnlyNumbersAndAZoomAboveZero)
{
    CCoordsDlg dialog(SampleSnapshot());
    // The files take far larger exponents, so that a zoom beyond the largest typed one can be saved.
    for (const char* text : {"", "left", "1,5", "1e1000000000", "1e99999999999999999999"})
        EXPECT_THAT(Submit(dialog, {{"y", text}}), ElementsAre("Invalid coordinates.")) << text;
    // The spaces, the plus sign and the missing zero in y are all accepted, so the only complaint
    // left is about the zoom.
    for (const char* text : {"", "0.0", "-1"})
        EXPECT_THAT(Submit(dialog, {{"y", " +.5 "}, {"z", text}}), ElementsAre("Invalid zoom.")) << text;
    // A refusal moves the focus to the field at fault.
    EXPECT_EQ(dialog.focusWidget()->objectName(), "z");
    EXPECT_THAT(Submit(dialog, {{"z", "1e400"}}), IsEmpty());
    EXPECT_EQ(dialog.GetCenter().y.ToDouble(), 0.5);
    // The value is beyond the range of a double, so it is compared as text.
    EXPECT_EQ(dialog.GetZoom().ToString(6), "1E+400");
    // Leading zeros in the exponent do not count towards its limit; its value, 999999999, is still
    // allowed.
    EXPECT_THAT(Submit(dialog, {{"z", "9E+000999999999"}}), IsEmpty());
    EXPECT_EQ(dialog.GetZoom().ToString(6), "9E+999999999");
}

TEST(CoordsDlg, LosesNoDigitOfAVeryLongNumber)
{
    CSnapshot snapshot = SampleSnapshot();
    snapshot.SetMathPrec(120'000);
    // A third has no finite binary or decimal form, so its digits fill the whole precision.
    snapshot.center.x = snapshot.zoom / 3u;
    CCoordsDlg dialog(snapshot);
    // The exponent stands at the end of the text, where a length limit on the field would cut
    // first. QLineEdit has such a limit by default, at 32767 characters.
    EXPECT_EQ(Child<QLineEdit>(dialog, "x").text().right(4), "3E-1");
    dialog.accept();
    EXPECT_TRUE(dialog.GetCenter() == snapshot.center);
}

TEST(BoundsDlg, RefusesARectangleWithoutAreaHoweverItIsSpelled)
{
    CBoundsDlg dialog(SampleSnapshot());
    EXPECT_THAT(Submit(dialog, {{"x1", "1"}, {"x2", "1.0"}}), ElementsAre("Invalid coordinates."));
    EXPECT_THAT(Submit(dialog, {{"x2", "1.25"}, {"y1", "15e-1"}}), ElementsAre("Invalid coordinates."));
    EXPECT_THAT(Submit(dialog, {{"y1", "1"}}), IsEmpty());
    EXPECT_EQ(dialog.GetBounds().Size().x.ToDouble(), 0.25);
    EXPECT_EQ(dialog.GetBounds().Size().y.ToDouble(), 0.5);
}

TEST(BigNumDlg, GrowsOnlyInWidthEvenFromATallerPlace)
{
    const std::function<std::unique_ptr<QDialog>()> makers[] = {
        [] { return std::make_unique<CCoordsDlg>(SampleSnapshot()); },
        [] { return std::make_unique<CBoundsDlg>(SampleSnapshot()); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<QDialog> dialog = make();
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        const QSize opened = dialog->size();
        dialog->resize(opened + QSize(100, 100));
        EXPECT_EQ(dialog->size(), opened + QSize(100, 0));

        // A plain widget stands in for a taller dialog and is saved under the dialog's own name,
        // so the next one made finds this place. Its width is taken over, but its extra 100 pixels
        // of height are not.
        QWidget tall;
        tall.setGeometry({dialog->pos(), opened + QSize(0, 100)});
        SaveWnd(SettingsSection, tall, dialog->objectName());
        const std::unique_ptr<QDialog> again = make();
        again->show();
        EXPECT_EQ(again->size(), opened);
    }
}

TEST(IntegerDlg, StaysOpenUntilEveryValueIsWithinItsLimits)
{
    CImageSizeDlg size({320, 240});
    size.show();
    // The keys go to the focused field without clearing it first. The width becomes 64, so the old
    // text must have been selected when the dialog opened.
    QTest::keyClicks(size.focusWidget(), "64");
    EXPECT_THAT(Submit(size, {{"height", "1"}}), SizeIs(1));
    EXPECT_THAT(Submit(size, {{"height", "2"}}), IsEmpty());
    EXPECT_EQ(size.GetImageSize(), QSize(64, 2));

    CQualityDlg quality(128);
    EXPECT_THAT(Submit(quality, {{"quality", "0"}}), SizeIs(1));
    EXPECT_THAT(Submit(quality, {{"quality", "2147483647"}}), IsEmpty());
    EXPECT_EQ(quality.GetQuality(), INT_MAX);

    CAntialiasDlg antialias(1);
    EXPECT_THAT(Submit(antialias, {{"antialias", "17"}}), SizeIs(1));
    EXPECT_THAT(Submit(antialias, {{"antialias", "16"}}), IsEmpty());
    EXPECT_EQ(antialias.GetAntialias(), 16);
}

TEST(ImageSizeResDlg, ConvertsUnitsWithoutChangingTheImage)
{
    CImageSizeResDlg dialog({.width = 2400, .height = 1001, .resolution = 300});
    const auto text = [&dialog](const char* name) { return Child<QLineEdit>(dialog, name).text(); };
    StepUnit(dialog, "widthUnit", Qt::Key_Down);
    // 2400 pixels at 300 per inch are 8 inches, and the next step makes that 8 * 2.54 = 20.32 cm.
    EXPECT_EQ(text("width"), "8");
    StepUnit(dialog, "widthUnit", Qt::Key_Down);
    EXPECT_EQ(text("width"), "20.32");
    StepUnit(dialog, "resolutionUnit", Qt::Key_Down);
    // 300 / 2.54 is 118.11 after rounding. Changing the unit of the resolution leaves both sizes
    // alone.
    EXPECT_EQ(text("resolution"), "118.11");
    EXPECT_EQ(text("height"), "1001");
    EXPECT_EQ(dialog.GetInfo().widthUnit, SizeUnit::Pixels) << "not accepted yet";

    EXPECT_THAT(Submit(dialog, {}), IsEmpty());
    EXPECT_EQ(dialog.GetInfo().pixelWidth, 2400);
    // The displayed 118.11 would convert back to 299.9994, which is too far off for this
    // comparison. A field that was not edited therefore has to keep its exact value.
    EXPECT_FLOAT_EQ(dialog.GetInfo().GetPixelsPerInch(), 300);
    EXPECT_THAT(Submit(dialog, {{"resolution", "100"}}), IsEmpty());
    // 20.32 cm at 100 pixels per cm are 2032 pixels. The height is given in pixels and does not
    // follow the resolution.
    EXPECT_EQ(dialog.GetInfo().pixelWidth, 2032);
    EXPECT_EQ(dialog.GetInfo().pixelHeight, 1001);
}

TEST(ImageSizeResDlg, RefusesWhatMakesNoImage)
{
    CImageSizeResDlg dialog({.width = 8, .widthUnit = SizeUnit::Inches, .height = 100, .resolution = 300});
    // This comes to 0.6 of a pixel, while the next width comes to about 3 billion pixels, more
    // than an int can hold.
    EXPECT_THAT(Submit(dialog, {{"width", "0.002"}}), SizeIs(1));
    EXPECT_THAT(Submit(dialog, {{"width", "9999999"}}), SizeIs(1));
    EXPECT_THAT(Submit(dialog, {{"width", "8"}, {"resolution", "0"}}), SizeIs(1));
    // The refused resolution of 0 is still in its field, and pixels cannot be turned into a length
    // with it. The unit therefore goes back to pixels after one message.
    StepUnit(dialog, "heightUnit", Qt::Key_Down);
    EXPECT_THAT(User().TakeMessages(), SizeIs(1));
    EXPECT_EQ(Child<QComboBox>(dialog, "heightUnit").currentText(), "pixels");
}
