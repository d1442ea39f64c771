/*
 * Works the options dialog through its own widgets and compares three places that must agree: the
 * live options in Services(), the ones the view returns, and the settings that Stored() reads
 * back. Every test calls Start() and then RunSheet(), whose callback acts while the dialog is
 * open. A callback that ends without OK leaves the options as they were, unless it has confirmed
 * Reset All.
 */
#include "platform/Settings.h"
#include "tests/support/shell/FrameTest.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using testing::ElementsAre;

namespace {

class OptionsSheet : public CFrameTest {
protected:
    void RunSheet(const std::function<void(QWidget&)>& drive)
    {
        // The driver has to exist before the command runs, since the callback can reach the sheet
        // only while it is open.
        const CModalDriver driver(drive);
        Execute(CommandId::EditOptions);
    }

    static QTabWidget& Tabs(QWidget& sheet) { return *sheet.findChild<QTabWidget*>(); }
    // Asks for the page but doesn't check that it was reached: ABadValueKeepsItsPageOpen counts on
    // the sheet turning a switch down.
    static void GoTo(QWidget& sheet, const QString& page)
    {
        Tabs(sheet).setCurrentWidget(&Child(sheet, page));
    }

    // Reads into a fresh object, so what it returns comes from the settings and not from the
    // running program.
    static COptionsInfo Stored()
    {
        COptionsInfo options;
        options.Read();
        return options;
    }

    // Leaves the sheet open without clicking OK, so the caller decides whether the changes count.
    // The clicks flip the boxes, so the result matches the expected options only if the sheet
    // opened with the defaults.
    static void ChangeEverything(QWidget& sheet)
    {
        GoTo(sheet, "General");
        Click(sheet, "UndoLevelsAuto");
        // The answer is queued before the click on Browse, which asks for the file at once.
        User().WillChooseFile(WriteSnapshot("default.vms", 5));
        for (const char* button : {"Browse", "CacheImages", "SaveEscTimes"})
            Click(sheet, button);

        GoTo(sheet, "Document");
        TypeInto(sheet, "ThumbWidth", "64");
        TypeInto(sheet, "ThumbHeight", "48");
        for (const char* button : {"FormatSnapshot", "SaveChgsWarn"})
            Click(sheet, button);

        GoTo(sheet, "Navigation");
        TypeInto(sheet, "ZoomStep", "4");
        // Needs all ten decimals: a field that kept fewer would give back 1 and fail the
        // comparison.
        TypeInto(sheet, "ContZoomStep", "1.0000000001");
        TypeInto(sheet, "ScrollDelta", "7");
        TypeInto(sheet, "MaxMRUParams", "8");
        TypeInto(sheet, "MaxMRUPalettes", "9");
        // Set up before the click on GridColor, because that click opens a second dialog on top of
        // the sheet. The cast to a reference throws if the dialog is not a colour dialog.
        const CModalDriver colors([](QWidget& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor({1, 2, 3});
            Click(dialog, "OK");
        });
        Click(sheet, "GridColor");

        GoTo(sheet, "Engine");
        Click(sheet, "ThreadCountAuto");
        TypeInto(sheet, "ThreadCount", "3");
        Click(sheet, "UseSSE2");

        // Has to stay the last page visited, since the next sheet is expected to open on it.
        GoTo(sheet, "Palette");
        TypeInto(sheet, "PalExportSize", "16");
        TypeInto(sheet, "HueRotation", "-90");
        for (const char* button : {"PalFirstBkgnd", "PalSmoothWrap"})
            Click(sheet, button);
    }
};

// Four sheets in a row, each starting from what the one before left: changes dropped, changes
// accepted, pages only looked at, and everything reset.
TEST_F(OptionsSheet, CancelChangesNothingOkChangesAllAndResetAllTakesItBack)
{
    Start();
    // A copy, as the live options change below and the reset is measured against these.
    const COptionsInfo defaults = Services().options;
    RunSheet(ChangeEverything);
    EXPECT_EQ(Services().options, defaults);

    RunSheet([](QWidget& sheet) {
        // The page is remembered even though the sheet before was not accepted.
        EXPECT_EQ(Tabs(sheet).currentWidget()->objectName(), "Palette");
        ChangeEverything(sheet);
        Click(sheet, "OK");
    });
    // The inner braces fill the named options and the path after them is the default snapshot.
    // Nothing types undoLevels: 100 is what comes out once UndoLevelsAuto has been clicked.
    const COptionsInfo expected = {{.thumbSize = {64, 48},
                                    .zoomStep = 4,
                                    .contZoomStep = 1.0000000001,
                                    .scrollDelta = 7,
                                    .threadCountAuto = false,
                                    .threadCount = 3,
                                    .defDocFmt = DocFormat::Snapshot,
                                    .undoUnlimited = false,
                                    .undoLevels = 100,
                                    .saveChgsWarn = false,
                                    .useSSE2 = false,
                                    .gridColor = MakeColorRef(1, 2, 3),
                                    .cacheImages = false,
                                    .saveEscTimes = true,
                                    .palFirstBkgnd = true,
                                    .palSmoothWrap = false,
                                    .palExportSize = 16,
                                    .hueRotation = -90,
                                    .maxMRUParams = 8,
                                    .maxMRUPalettes = 9},
                                   HomePath("default.vms")};
    EXPECT_EQ(View().GetOptions(), expected);
    // Read while the program still runs, so OK itself must have written the settings.
    EXPECT_EQ(Stored(), expected);

    // Looking through the pages rounds nothing.
    RunSheet([](QWidget& sheet) {
        for (int page = 0; page < Tabs(sheet).count(); page++)
            Tabs(sheet).setCurrentIndex(page);
        Click(sheet, "OK");
    });
    EXPECT_EQ(Services().options, expected);

    // Reset All asks first. No leaves the sheet open, and Yes takes effect without a click on OK.
    RunSheet([](QWidget& sheet) {
        User().WillAnswer(Answer::No);
        Click(sheet, "ResetAll");
        EXPECT_TRUE(sheet.isVisible());
        User().WillAnswer(Answer::Yes);
        Click(sheet, "ResetAll");
    });
    EXPECT_EQ(View().GetOptions(), defaults);
    EXPECT_EQ(Stored(), defaults);
}

TEST_F(OptionsSheet, TheLiveOptionsAreWrittenAgainAtExit)
{
    Start();
    RunSheet([](QWidget& sheet) {
        GoTo(sheet, "Navigation");
        TypeInto(sheet, "ScrollDelta", "7");
        Click(sheet, "OK");
    });
    // Holds 7 for ScrollDelta. The writes below put 99 and another snapshot into the settings, and
    // Quit() has to replace both with the live values.
    const COptionsInfo live = Services().options;
    // As another copy of the program would, or a hand that edits the file.
    CSettings::WriteInt(SettingsSection, "ScrollDelta", 99);
    CSettings::WriteString(SettingsSection, "DefSnapshot", "elsewhere.vms");
    Quit();
    EXPECT_EQ(Stored(), live);
}

TEST_F(OptionsSheet, ABadValueKeepsItsPageOpen)
{
    // Each text is one the field must refuse: 201 is one above the range and 1 lies just below the
    // smallest zoom step.
    const struct {
        const char* page;
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"General", "DefSnapshot", "/nowhere.vms", "Default snapshot was not found."},
        {"Navigation", "ScrollDelta", "201", "Please enter an integer between 1 and 200."},
        {"Navigation", "ZoomStep", "1", "Please enter a number between 1.0000000001 and 10000000000."},
    };
    Start();
    const COptionsInfo before = Services().options;
    for (const auto& bad : cases) {
        RunSheet([&](QWidget& sheet) {
            GoTo(sheet, bad.page);
            TypeInto(sheet, bad.field, bad.text);
            // Leaving the page is the first attempt to get past the bad value and OK is the
            // second, which is why the same message is expected twice.
            GoTo(sheet, "Engine");
            EXPECT_EQ(Tabs(sheet).currentWidget()->objectName(), bad.page);
            Click(sheet, "OK");
            EXPECT_TRUE(sheet.isVisible());
        });
        EXPECT_THAT(User().TakeMessages(), ElementsAre(bad.message, bad.message));
        EXPECT_EQ(Services().options, before);
    }
}

TEST_F(OptionsSheet, TabGoesFromThePageToOkCancelAndThenResetAll)
{
    Start();
    RunSheet([](QWidget& sheet) {
        GoTo(sheet, "General");
        const QWidget& lastBox = Child(sheet, "SaveEscTimes");
        // The limit of 20 presses ends the loop if the tab order never reaches the box.
        for (int press = 0; press < 20 && QApplication::focusWidget() != &lastBox; press++)
            PressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &lastBox);
        QStringList reached;
        for (int press = 0; press < 3; press++) {
            PressKey(Qt::Key_Tab);
            const auto* button = qobject_cast<const QPushButton*>(QApplication::focusWidget());
            // The ampersand only marks the shortcut letter, so it is dropped. A question mark
            // stands for focus on something that is no push button.
            reached.append(button ? button->text().remove('&') : "?");
        }
        EXPECT_THAT(reached, ElementsAre("OK", "Cancel", "Reset All"));
    });
}

TEST_F(OptionsSheet, CtrlTabTurnsThePageFromTheButtonsToo)
{
    Start();
    RunSheet([](QWidget& sheet) {
        // Activation comes from the window system with a delay, and focus follows only in an
        // active window.
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &sheet; }));
        GoTo(sheet, "General");
        const auto& buttons = *sheet.findChild<QDialogButtonBox*>();
        const QList<QWidget*> focuses = {buttons.button(QDialogButtonBox::Ok),
                                         buttons.button(QDialogButtonBox::Cancel), &Child(sheet, "ResetAll"),
                                         &Child(sheet, "CacheImages")};
        for (QWidget* widget : focuses) {
            // Used only in the failure text, to tell which of the four widgets had the focus.
            const qsizetype focus = focuses.indexOf(widget);
            widget->setFocus();
            PressKey(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(Tabs(sheet).currentWidget()->objectName(), "Document") << focus;
            // Both key presses are judged from the first page, and CacheImages can be focused only
            // while its page shows.
            GoTo(sheet, "General");
            widget->setFocus();
            PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            // Going back from the first page wraps round to the last.
            EXPECT_EQ(Tabs(sheet).currentIndex(), Tabs(sheet).count() - 1) << focus;
            GoTo(sheet, "General");
        }
    });
}

TEST_F(OptionsSheet, TakesTheDecimalCommaOfTheUsersLanguage)
{
    const QLocale before;
    // Set before Start(), because widgets take over the default locale when they are made.
    QLocale::setDefault(QLocale::German);
    Start();
    RunSheet([](QWidget& sheet) {
        GoTo(sheet, "Navigation");
        TypeInto(sheet, "ZoomStep", "1,5");
        EXPECT_EQ(Child<QLineEdit>(sheet, "ZoomStep").text(), "1.5");
        Click(sheet, "OK");
    });
    // The default locale belongs to the whole process, so later tests would run in German without
    // this.
    QLocale::setDefault(before);
    EXPECT_FALSE(User().HasMessages());
    EXPECT_EQ(Services().options.zoomStep, 1.5);
}

}  // namespace
