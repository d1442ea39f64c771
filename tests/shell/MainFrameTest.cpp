/*
 * Drives the main window through CFrameTest and checks what survives a restart, where the floating
 * bars first open, how full screen and recording mode change the window, and which keys work when
 * the focus is in an odd place. The fixture adds short access to bars and the child window, and
 * helpers that store where the floating bars stand after Start and judge those places later.
 * ShowFloatingBarsFirstTime has to run before PlaceOf, ScreenHasRoom and ExpectFirstPlaces, which
 * read what it stored. Within a test the settings outlive Quit, so what one run leaves is what the
 * next Start reads.
 */
#include "controls/bars/MySizingControlBar.h"
#include "controls/dialogs/ToolDlg.h"
#include "controls/dialogs/WindowPlacement.h"
#include "platform/Settings.h"
#include "tests/support/shell/FrameTest.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <gmp.h>

#include <algorithm>
#include <array>
#include <optional>

using enum CommandId;
using testing::ElementsAre;

namespace {

// No window exists until a test calls Start, which leaves room to prepare the font or the settings
// first.
class MainFrame : public CFrameTest {
protected:
    CMySizingControlBar& GetBar(Bar id) const { return *Services().bars.Get(id); }
    // The view's parent carries the document's title bar. The result follows the current view, so
    // it changes when another document is opened or activated.
    QWidget& ChildWindow() const { return *View().parentWidget(); }

    /// Shows the floating bars for the first time, with the font grown by that factor.
    void ShowFloatingBarsFirstTime(double scale)
    {
        const QFont font = QApplication::font();
        QFont scaled = font;
        scaled.setPointSizeF(font.pointSizeF() * scale);
        // The font must be set before Start, because the places and sizes read right after it
        // depend on the font.
        QApplication::setFont(scaled);
        // Kept for TearDown. The font belongs to the whole application and would otherwise stay
        // scaled for the tests that follow.
        m_usualFont = font;
        Start();
        // As they were placed: the test's platform adds a frame to each bar when it is first shown, which the
        // places could not allow for and a pull onto the screen then does.
        for (const Bar bar : Floating)
            m_places[int(bar)] = {GetBar(bar).pos(), GetBar(bar).size()};
        for (const CommandId command :
             {ViewPalette, ViewColorMapping, ViewColorCycling, ViewMixer, ViewSlideShow})
            Execute(command);
        for (const Bar bar : Floating) {
            EXPECT_TRUE(GetBar(bar).isVisible() && GetBar(bar).isFloating());
            // Only the size is compared, since showing a bar may still move it.
            EXPECT_EQ(GetBar(bar).size(), PlaceOf(bar).size());
        }
    }

    void TearDown() override
    {
        // Empty unless ShowFloatingBarsFirstTime ran, so the other tests leave the font alone.
        if (m_usualFont)
            QApplication::setFont(*m_usualFont);
        CFrameTest::TearDown();
    }

    QRect PlaceOf(Bar bar) const { return m_places[int(bar)]; }
    // In screen coordinates: geometry() leaves out the window's own frame, and the central
    // widget's position counts from that same inner corner, so the two can be added.
    QPoint DocumentsCorner() const { return Frame().geometry().topLeft() + Frame().centralWidget()->pos(); }

    /// Whether the Palette bar and the column right of it fit side by side on the screen.
    bool ScreenHasRoom() const
    {
        // The three bars stand above one another, so the column needs the width of the widest and
        // not the sum: 200, 260 and 240 make 260. The Slide Show bar is not counted, as it is
        // expected at the Palette bar's left edge.
        int width = 0;
        for (const Bar bar : {Bar::ColorMapping, Bar::ColorCycling, Bar::Mixer})
            width = std::max(width, PlaceOf(bar).width());
        return PlaceOf(Bar::Palette).width() + width <= Frame().screen()->availableGeometry().width();
    }

    /// Every bar opens whole on the screen and leaves the document's title bar in sight; where the screen has
    /// room, none covers another.
    void ExpectFirstPlaces() const
    {
        const QPoint child = ChildWindow().mapToGlobal(QPoint());
        // The title bar is the strip between the top of the child window and the top of the view
        // inside it. Both are mapped to the screen, because the bars' places are screen
        // coordinates too.
        const QRect titleBar(child,
                             QSize(ChildWindow().width(), View().mapToGlobal(QPoint()).y() - child.y()));
        // Without a real strip the checks for covering it would prove nothing. The assertion
        // leaves only this helper, not the test that called it.
        ASSERT_FALSE(titleBar.isEmpty());
        EXPECT_EQ(PlaceOf(Bar::Palette).top(), DocumentsCorner().y() + titleBar.height());
        // Equal when the column fits right of the corner, smaller when the bars had to move left.
        // The tests that know which case they set up check it more strictly.
        EXPECT_LE(PlaceOf(Bar::Palette).left(), DocumentsCorner().x());
        EXPECT_EQ(PlaceOf(Bar::SlideShow).left(), PlaceOf(Bar::Palette).left());
        const bool hasRoom = ScreenHasRoom();
        for (const Bar bar : Floating) {
            const QRect place = PlaceOf(bar);
            const std::string name = GetBar(bar).windowTitle().toStdString();
            EXPECT_TRUE(Frame().screen()->availableGeometry().contains(place))
                << name << " is off the screen";
            EXPECT_FALSE(place.intersects(titleBar)) << name << " covers the document's title bar";
            for (const Bar other : Floating) {
                // Overlaps are let through when the screen has no room, and a bar is not compared
                // with itself.
                EXPECT_TRUE(!hasRoom || bar == other || !place.intersects(PlaceOf(other)))
                    << name << " covers " << GetBar(other).windowTitle().toStdString();
            }
        }
    }

    QString MenuTitles() const
    {
        QStringList titles;
        // The ampersand marks the mnemonic letter, so "&File" is listed as "File". Titles come in
        // the order of the bar, joined by single spaces.
        for (const QAction* menu : Frame().menuBar()->actions())
            titles.append(menu->text().remove('&'));
        return titles.join(' ');
    }

private:
    static constexpr Bar Floating[] = {Bar::Palette, Bar::ColorMapping, Bar::ColorCycling, Bar::Mixer,
                                       Bar::SlideShow};

    std::optional<QFont> m_usualFont;
    // Indexed by the bar's number, hence room for every bar, though only those in Floating are
    // filled in.
    std::array<QRect, CBarLayout::BarCount> m_places;
};

TEST_F(MainFrame, ComesBackAsItWasLeft)
{
    Start();
    EXPECT_EQ(Frame().dockWidgetArea(&GetBar(Bar::History)), Qt::RightDockWidgetArea);
    EXPECT_TRUE(IsChecked(ViewHistory) && !IsChecked(ViewFiles) && IsChecked(ToolMarquee));

    const QRect geometry(30, 40, 700, 500);
    Frame().setGeometry(geometry);
    // The History bar starts on the right, so finding it at the bottom later can only come from
    // the stored layout.
    Frame().addDockWidget(Qt::BottomDockWidgetArea, &GetBar(Bar::History));
    Execute(ViewFiles);
    // Done after the bar is shown. It has to come back both floating and still barred from
    // docking, which are two separate states.
    GetBar(Bar::Files).EnableDocking(false);
    Execute(ViewToolBar);
    Execute(ViewStatusBar);
    Execute(ToolZoom);
    View().SetQuality(77);
    WaitForRenders();
    ChildWindow().showMaximized();
    // Full screen comes last so that the program quits in it. The next start must still bring back
    // the geometry and the bars from before, not the full screen state.
    Execute(ViewFullScreen);

    Restart();
    EXPECT_EQ(Frame().geometry(), geometry);
    EXPECT_EQ(Frame().dockWidgetArea(&GetBar(Bar::History)), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(IsChecked(ViewHistory) && IsChecked(ViewFiles) && IsChecked(ToolZoom));
    EXPECT_FALSE(IsChecked(ViewToolBar));
    EXPECT_FALSE(IsChecked(ViewStatusBar));
    EXPECT_TRUE(GetBar(Bar::Files).isFloating() && !GetBar(Bar::Files).IsDockable());
    EXPECT_TRUE(ChildWindow().isMaximized());
    // The quality set on the view has to turn up as the first entry of the recent list after the
    // restart.
    EXPECT_EQ(Services().commands.GetState(QualityRecentFirst).Text(), "77");

    // A second round, because a maximized frame could not show whether its normal geometry had
    // been kept.
    Frame().showMaximized();
    Restart();
    EXPECT_TRUE(Frame().isMaximized());
}

// The test's screen is 800 pixels wide.
TEST_F(MainFrame, FloatingBarsFirstLieSideBySideFromTheCornerOfTheDocuments)
{
    // Small bars leave room for the column right of the corner, so the Palette bar can start
    // exactly on it.
    ShowFloatingBarsFirstTime(0.8);
    EXPECT_EQ(PlaceOf(Bar::Palette).left(), DocumentsCorner().x());
    ExpectFirstPlaces();
}

TEST_F(MainFrame, FloatingBarsFirstLieSideBySideFurtherLeftWhereTheColumnHasNoRoomRightOfTheCorner)
{
    ShowFloatingBarsFirstTime(1.0);
    // At the usual size both still fit on the screen, but not from the corner on, so the whole
    // group moves left.
    EXPECT_LT(PlaceOf(Bar::Palette).left(), DocumentsCorner().x());
    EXPECT_TRUE(ScreenHasRoom());
    ExpectFirstPlaces();
}

TEST_F(MainFrame, FloatingBarsFirstOpenWholeOnTheScreenWhereItHasNoRoomForThemSideBySide)
{
    ShowFloatingBarsFirstTime(1.6);
    EXPECT_FALSE(ScreenHasRoom());
    ExpectFirstPlaces();
}

TEST_F(MainFrame, IgnoresALayoutThatNamesAnUnknownBar)
{
    Start();
    // The History bar is shown by default, so this hides it. If it is back after the next start,
    // the whole stored layout was dropped, not just the unknown name.
    Execute(ViewHistory);
    Quit();
    // Written between Quit and Start, so that nothing stored on closing can replace it.
    CSettings::WriteString("Settings-Summary", "Bars", "FilesBar FutureBar");
    Start();
    EXPECT_TRUE(IsChecked(ViewHistory));
}

TEST_F(MainFrame, ComesBackOnTheScreenFromAPlaceOffEveryScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // Below the screen, and to its right, as after a monitor was unplugged.
    for (const bool below : {true, false}) {
        QWidget left;
        left.setGeometry(below ? QRect(60, 5000, 500, 300) : QRect(5000, 60, 500, 300));
        // Stored under the frame's own name, so Start takes this widget's geometry for that of the
        // main window.
        SaveWnd(SettingsSection, left, "MainFrame");
        Start();
        EXPECT_EQ(Frame().size(), QSize(500, 300));
        // The outer geometry is only right once the window has its frame, so this has to be waited
        // for.
        EXPECT_TRUE(WaitUntil([&] { return screen.contains(Frame().frameGeometry()); }));
        const QRect frame = Frame().frameGeometry();
        // The frame is moved no farther than needed: it ends flush with the edge it had left, the
        // lower one or the right one.
        EXPECT_EQ(below ? frame.bottom() : frame.right(), below ? screen.bottom() : screen.right());
        Quit();
    }
}

TEST_F(MainFrame, FullScreenShowsOnlyTheViewAndEscapeUndoesThatFirst)
{
    Start();
    auto& tool = Child<CToolDlg>(Frame(), "MidiSetupDlg");
    tool.ShowInactive(true);
    // The tool window was shown without focus, but the keys below must go to the frame in any
    // case.
    ShowActive(Frame());
    const QRect frameBefore = Frame().geometry();
    const QRect childBefore = ChildWindow().geometry();
    // Gives Escape two things to undo, so that their order can be seen: full screen first, the
    // render only at the second press.
    StartEndlessRender();

    PressShortcut("F11");
    // A viewport as large as the frame leaves no space for bars, menu or title bar.
    EXPECT_TRUE(
        WaitUntil([&] { return Frame().isFullScreen() && View().viewport()->size() == Frame().size(); }));
    EXPECT_FALSE(tool.isVisible());

    PressShortcut("Esc");
    EXPECT_TRUE(WaitUntil([&] { return Frame().geometry() == frameBefore; }));
    EXPECT_EQ(ChildWindow().geometry(), childBefore);
    EXPECT_TRUE(tool.isVisible() && Frame().menuBar()->isVisible());
    EXPECT_TRUE(IsChecked(ViewToolBar) && IsChecked(ViewStatusBar) && IsChecked(ViewHistory));
    EXPECT_FALSE(IsChecked(ViewFiles));
    EXPECT_TRUE(View().IsRendering());

    ShowActive(Frame());
    PressShortcut("Esc");
    EXPECT_FALSE(View().IsRendering());
    EXPECT_FALSE(IsEnabled(ImageCancel));

    Execute(ViewFullScreen);
    // The signal is sent by hand, without the application really losing the focus. Full screen
    // must still be on when the signal returns and may end only later, from the event loop.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(Frame().isFullScreen()) << "No window may be destroyed while Qt moves the focus.";
    EXPECT_TRUE(WaitUntil([&] { return !Frame().isFullScreen(); }));
}

TEST_F(MainFrame, KeysWorkWhenAnIdleMenuBarIsLeftWithTheFocus)
{
    Start();
    ShowActive(Frame());
    QMenuBar& menuBar = *Frame().menuBar();
    menuBar.setFocus();
    menuBar.setActiveAction(nullptr);
    ASSERT_TRUE(menuBar.hasFocus());
    PressShortcut("Ctrl+N");
    EXPECT_EQ(Titles().size(), 2);
}

TEST_F(MainFrame, KeysWorkWhileAMenuTitleIsLeftSelectedAfterEscape)
{
    Start();
    ShowActive(Frame());
    QMenuBar& menuBar = *Frame().menuBar();
    PressShortcut("Alt+H");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    PressShortcut("Escape");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    // This is the state under test: the popup is gone, yet the menu bar keeps the focus and a
    // selected title.
    ASSERT_TRUE(menuBar.hasFocus() && menuBar.activeAction());

    // The style shows no selected title, so nothing tells the user why a key would do nothing.
    PressShortcut("F7");
    EXPECT_TRUE(IsChecked(ViewPalette));
    PressShortcut("Ctrl+N");
    EXPECT_EQ(Titles().size(), 2);
}

TEST_F(MainFrame, KeysWorkAfterAMenuWasOpenedAndLeftFromAFloatingBar)
{
    Start();
    ShowActive(Frame());
    Execute(ViewColorCycling);
    QWidget& bar = GetBar(Bar::ColorCycling);
    ASSERT_TRUE(bar.isWindow());
    ShowActive(bar);
    Child<QWidget>(bar, "rate").setFocus();
    PressShortcut("Alt+E");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    PressShortcut("Escape");
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    PressShortcut("Escape");
    PressShortcut("F9");
    ASSERT_FALSE(bar.isVisible());
    ShowActive(Frame());  // As the window manager does when the active window goes.

    PressShortcut("Shift+H");
    EXPECT_FALSE(IsChecked(ViewHistory));
    PressShortcut("H");
    EXPECT_TRUE(IsChecked(ToolHand));
    // A menu bar still waiting for a mnemonic would take the plain H and open a menu, as Alt+H
    // does.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainFrame, RecordingModeLeavesOnlyWhatCannotDisturbARecording)
{
    Start();
    const QString usualMenus = MenuTitles();
    EXPECT_EQ(usualMenus, "File Edit Image Palette Tools View Window Help");
    // Bound now, because View() means another view once the second document is open.
    const CVelmorinView& recorded = View();

    const auto shownKey = [this](CommandId id) {
        // An action's text holds its key after a tab: "Exit\tCtrl+Q" gives "Ctrl+Q", and a text
        // without a tab gives an empty string.
        return Services().commands.Action(id)->text().section('\t', 1).toStdString();
    };
    Services().modes.SetRecordingMode(true);
    EXPECT_EQ(MenuTitles(), "File View Help");
    // The menus show only the keys that still work.
    EXPECT_EQ(shownKey(FileExit), "");
    EXPECT_EQ(shownKey(ViewSlideShow), "");
    EXPECT_EQ(shownKey(FileStopRecording), "Ctrl+R");
    EXPECT_EQ(shownKey(ViewPalette), "F7");
    EXPECT_EQ(Services().menus.GetToolBar().actions().size(), 3);
    // All but the last must do nothing. Ctrl+G shows that keys still arrive, so the silence of the
    // others means something.
    for (const char* key : {"=", "Ctrl+N", "Ctrl+W", "F11", "H", "Ctrl+G"})
        PressShortcut(key);
    EXPECT_EQ(recorded.GetSnapshot().zoom, 1);
    EXPECT_THAT(Titles(), ElementsAre("Velmorin1"));
    EXPECT_FALSE(IsChecked(ViewFullScreen) || IsChecked(ToolHand));
    EXPECT_TRUE(IsChecked(ViewGrid));

    Documents().OpenDocumentFile(WriteSnapshot("a.vms"));
    WaitForRenders();
    EXPECT_THAT(Titles(), ElementsAre("Velmorin1", "a.vms"));
    // A view opened during the recording has to be as locked as the one that was there before.
    EXPECT_FALSE(recorded.isEnabled() || View().isEnabled());

    Services().modes.SetRecordingMode(false);
    EXPECT_EQ(MenuTitles(), usualMenus);
    EXPECT_EQ(shownKey(FileExit), "Ctrl+Q");
    PressShortcut("=");
    EXPECT_EQ(View().GetSnapshot().zoom, 2);
}

TEST_F(MainFrame, ClosesInTheMiddleOfARender)
{
    Start();
    StartEndlessRender();
    // Keeps the close from asking whether to save.
    View().GetDocument().SetModifiedFlag(false);
    PressShortcut("Ctrl+W");
    EXPECT_EQ(MenuTitles(), "File Edit View Help");
    PressShortcut("Ctrl+N");
    StartEndlessRender();
    // Quits while the second render is still running. The test passes if this comes to an end.
    Quit();
}

TEST_F(MainFrame, AboutBoxTellsWhatIsInUse)
{
    Start();
    // The dialog is modal, so the driver must exist before the command that opens it.
    const CModalDriver driver([](QWidget& dialog) {
        EXPECT_THAT(Child<QLabel>(dialog, "Version").text().toStdString(),
                    testing::AllOf(testing::ContainsRegex("^Velmorin Version ([0-9]+\\.){3}[0-9]+\n"),
                                   testing::HasSubstr(std::string("GMP ") + gmp_version)));
    });
    Execute(HelpAbout);
}

TEST_F(MainFrame, AboutBoxLinkDoesWhatWebPageDoes)
{
    Start();
    // The program is built without a web page of its own, so the manual stands in for it.
    const CModalDriver driver([](QWidget& dialog) { Click(Child<QWidget>(dialog, "WebLink")); });
    Execute(HelpAbout);
    EXPECT_FALSE(User().HasMessages());
    EXPECT_TRUE(Child<QWidget>(Frame(), "Contents").isVisible());
}

}  // namespace
