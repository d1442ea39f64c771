/*
 * Tests how the palette dialog edits the palette of the active view. Edits go into the view's
 * snapshot and its undo list; with preview on the image follows at once, and without it the image
 * waits for Apply, which adds a history item. The tests compare palette, image, undo state and
 * history to tell these stages apart, and change views to see that each keeps its own editing
 * state.
 */
#include "docview/color/PaletteDlg.h"

#include "docview/color/GradientCtrl.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Dialogs.h"

#include <QLineEdit>
#include <QSignalSpy>

using enum CommandId;

namespace {

class PaletteDlg : public CViewTest {
protected:
    PaletteDlg()
    {
        CSnapshot snapshot = SampleSnapshot();
        snapshot.palette = original;
        editor.SetView(&NewView(snapshot));
        ShowActive(editor);
    }

    // Reads from whichever view is active at the time of the call, so the result changes after
    // another NewView.
    const DPalette& Palette() { return View().GetSnapshot().palette; }
    QPoint Marker(int index) const { return strip.GetMarkerRect(index).center(); }
    bool CanApply() const { return Child(editor, "apply").isEnabled(); }

    const DPalette original = {{0, {1, 0, 0}}, {0.3, {0, 1, 0}}, {0.6, {0, 0, 1}}};
    CPaletteDlg editor;
    const CGradientCtrl& strip = Child<CGradientCtrl>(editor, "strip");
};

}  // namespace

TEST_F(PaletteDlg, ADragRecolorsOnReleaseAsOneUndoStepAndRunsNoKernel)
{
    const QImage before = Image();
    const QSignalSpy renders(&View(), &CVelmorinView::EscTimesChanged);
    Click(strip, Marker(2));
    Press(strip, Marker(1));
    MoveTo(strip, Marker(1) - QPoint(40, 0));
    // Marker is asked again after the first move, so this goes a further 40 pixels left. The
    // release is at the marker's new place and adds no movement.
    MoveTo(strip, Marker(1) - QPoint(40, 0));
    EXPECT_EQ(Palette(), original);
    EXPECT_FALSE(View().GetDocument().IsModified());
    Release(strip, Marker(1));
    const DPalette edited = Palette();
    EXPECT_LT(edited[1].pos, 0.2);
    EXPECT_FALSE(Image() == before);
    EXPECT_TRUE(CanApply());

    Command(EditUndo);
    EXPECT_EQ(editor.GetPalette(), original);
    EXPECT_TRUE(Image() == before);
    EXPECT_FALSE(CanApply());
    // Nothing is left to undo after one step, so selecting a marker and the two moves of the drag
    // left no steps of their own.
    EXPECT_FALSE(commands.GetState(EditUndo).IsEnabled());
    Command(EditRedo);
    EXPECT_EQ(editor.GetPalette(), edited);
    EXPECT_EQ(View().GetHistory().GetCount(), 1);
    // No signal means that the image was recolored from the escape times it already had.
    EXPECT_EQ(renders.count(), 0);
}

TEST_F(PaletteDlg, WithoutPreviewEditsWaitForApply)
{
    const QImage before = Image();
    Click(editor, "preview");
    Click(editor, "insert");
    FillIn(Child(editor, "blue"), "1");
    // The new point took the red of the current one, and blue 1 turns it into magenta. The view's
    // palette has the edit although its image is still the old one.
    EXPECT_EQ(Palette()[1].AsRGB(), (DRGB{1, 0, 1}));
    EXPECT_TRUE(Image() == before);

    Click(editor, "apply");
    EXPECT_FALSE(Image() == before);
    EXPECT_EQ(View().GetHistory().GetCount(), 2);
    EXPECT_FALSE(CanApply());

    // Three undos go back in turn over Apply, the blue value and the insert; after the first the
    // edits wait for Apply again.
    Command(EditUndo);
    EXPECT_TRUE(CanApply());
    Command(EditUndo);
    Command(EditUndo);
    EXPECT_EQ(Palette(), original);
}

TEST_F(PaletteDlg, EachViewKeepsItsOwnEditingState)
{
    // The reference is needed because View() means the new view once NewView has been called.
    CVelmorinView& first = View();
    Click(editor, "insert");
    Click(strip, Marker(3));
    editor.SetView(&NewView());
    EXPECT_EQ(editor.GetPalette(), SampleSnapshot().palette);
    EXPECT_FALSE(CanApply());

    editor.SetView(nullptr);
    EXPECT_FALSE(editor.isEnabled());
    EXPECT_EQ(Palette(), SampleSnapshot().palette);
    editor.SetView(&first);
    EXPECT_EQ(editor.Editor().GetGradient().size(), 4u);
    EXPECT_EQ(editor.Editor().GetCurrent(), 3);
    EXPECT_TRUE(CanApply());
}

TEST_F(PaletteDlg, TheBackgroundShowsLiveAndCancelTakesItBack)
{
    // Cancel comes first: it has to leave the background at 0 and the palette unmodified, so that
    // the OK round starts from the same state.
    for (const QString button : {"Cancel", "OK"}) {
        // The dialog is modal and the click that opens it returns only after it has closed, so the
        // driver must be in place beforehand.
        const CModalDriver driver([&](QWidget& dialog) {
            ShowActive(dialog);
            FillIn(Child(dialog, "red"), "1");
            EXPECT_EQ(Palette().background, MakeColorRef(255, 0, 0));
            Click(dialog, button);
        });
        Click(editor, "background");
        EXPECT_EQ(Palette().background, button == "OK" ? MakeColorRef(255, 0, 0) : 0);
        EXPECT_EQ(CanApply(), button == "OK");
        EXPECT_EQ(Palette().modified, button == "OK");
    }
}

TEST_F(PaletteDlg, ANameIsKeptAndUndoneAlsoWithoutPreview)
{
    Click(editor, "preview");
    const CModalDriver driver([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>()->setText("Sunset");
        Click(dialog, "OK");
    });
    Click(editor, "name");
    EXPECT_EQ(editor.windowTitle(), "Palette - Sunset");
    // The name reaches the view's palette without Apply even though preview is off, and it is an
    // undo step like the other edits.
    EXPECT_EQ(Palette().name, "Sunset");
    Command(EditUndo);
    EXPECT_EQ(editor.windowTitle(), "Palette");
}
