#pragma once

#include "docview/view/VelmorinView.h"
#include "shell/app/VelmorinApp.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Dialogs.h"
#include "tests/support/widgets/Input.h"

#include <optional>

/// Runs the whole program inside the test, and drives it as a user would: by command, by key, and with the
/// answers that User() was given. Settings that a test writes before Start are the program's.
///
///     class Printing : public CFrameTest {};
///     TEST_F(Printing, ...) { Start(); ExecuteAndRender(CommandId::ImageZoomIn); ... }
class CFrameTest : public testing::Test {
protected:
    CFrameTest();  ///< Switches the offer of the demo off.
    void TearDown() override;

    /// Starts the program with that command line, and waits for its first image.
    void Start(const QStringList& arguments = {});
    /// Closes the main window, discarding changes without a question, and ends the run.
    void Quit();
    void Restart(const QStringList& arguments = {});

    CVelmorinApp& App() { return m_app.value(); }
    CMainFrame& Frame() const { return m_app.value().GetMainFrame(); }
    CFrameServices& Services() const { return Frame().GetServices(); }
    CDocumentManager& Documents() const { return Services().documents; }
    CVelmorinView& View() const;  ///< The current one. Its absence ends the test.
    QStringList Titles() const;   ///< Of the open documents, oldest first.

    /// Fails the test when the command is disabled.
    void Execute(CommandId id);
    void ExecuteAndRender(CommandId id);
    bool IsEnabled(CommandId id) const { return Services().commands.GetState(id).IsEnabled(); }
    bool IsChecked(CommandId id) const { return Services().commands.GetState(id).IsChecked(); }
    /// Presses the key, "Ctrl+Z" for one, in the widget that has the focus.
    void PressShortcut(const QString& key);
    /// Waits until no view renders.
    void WaitForRenders();
    /// Gives the current view a render that only cancelling will end.
    void StartEndlessRender();

    /// Saves a small snapshot in the test's home, and returns its path.
    static QString WriteSnapshot(const QString& name, double zoom = 1);

private:
    std::optional<CVelmorinApp> m_app;
};
