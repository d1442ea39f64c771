/*
 * Holds one program object from Start to Quit or TearDown, and reaches its views through the main
 * frame. Start has to come before anything that uses Frame, Services or Documents. Start and
 * ExecuteAndRender wait for the renders before they return, whereas Execute and PressShortcut may
 * leave one running.
 */
#include "tests/support/shell/FrameTest.h"

#include "controls/command/CommandInfo.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "tests/support/core/Snapshots.h"

#include <QKeySequence>

#include <algorithm>
#include <stdexcept>

CFrameTest::CFrameTest()
{
    CSettings::WriteFlag(SettingsSection, "VelmorinViewDemo", false);
}

void CFrameTest::TearDown()
{
    // Empty when Start never ran or Quit has already ended the program, so ExitInstance is not
    // called twice.
    if (m_app)
        m_app->ExitInstance();
}

void CFrameTest::Start(const QStringList& arguments)
{
    // The object stays in m_app when InitInstance fails, so TearDown still calls ExitInstance on
    // it.
    if (!m_app.emplace().InitInstance(QStringList{ProgramName} + arguments))
        throw std::runtime_error("The program did not start.");
    ShowActive(Frame());
    WaitForRenders();
}

void CFrameTest::Quit()
{
    for (CVelmorinView* view : Documents().GetViews())
        view->GetDocument().SetModifiedFlag(false);
    EXPECT_TRUE(Frame().close());
    m_app->ExitInstance();
    // Leaves m_app empty for TearDown, and for the Start that Restart makes next.
    m_app.reset();
}

void CFrameTest::Restart(const QStringList& arguments)
{
    Quit();
    Start(arguments);
}

CVelmorinView& CFrameTest::View() const
{
    CVelmorinView* view = Documents().GetCurrentView();
    if (!view)
        throw std::runtime_error("There is no current view.");
    return *view;
}

QStringList CFrameTest::Titles() const
{
    QStringList titles;
    for (const CVelmorinView* view : Documents().GetViews())
        titles.append(view->GetDocument().GetTitle());
    return titles;
}

void CFrameTest::Execute(CommandId id)
{
    EXPECT_TRUE(Services().commands.Execute(id)) << GetCommandInfo(id).name << " is disabled";
}

void CFrameTest::ExecuteAndRender(CommandId id)
{
    Execute(id);
    WaitForRenders();
}

void CFrameTest::PressShortcut(const QString& key)
{
    // A sequence can hold several key combinations; just the first is pressed.
    const QKeyCombination pressed = QKeySequence(key)[0];
    PressKey(pressed.key(), pressed.keyboardModifiers());
}

void CFrameTest::WaitForRenders()
{
    // With no view open this holds at once.
    EXPECT_TRUE(WaitUntil(
        [this] { return std::ranges::none_of(Documents().GetViews(), &CVelmorinView::IsRendering); }));
}

void CFrameTest::StartEndlessRender()
{
    // The cusp of the set, where points neither escape nor settle.
    CSnapshot snapshot = SampleSnapshot({320, 240}, 1e20);
    snapshot.center.x = 0.25;
    snapshot.quality = CSnapshot::QualityLimits.max;
    EXPECT_TRUE(View().SetSnapshot(snapshot) && View().IsRendering());
}

QString CFrameTest::WriteSnapshot(const QString& name, double zoom)
{
    const QString path = WriteBytes(HomePath(name), {});
    EXPECT_TRUE(SampleSnapshot({32, 24}, zoom).Save(path));
    return path;
}
