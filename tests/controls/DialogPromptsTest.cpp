/*
 * Runs the real message boxes and file choosers, with CModalDriver callbacks clicking and typing
 * in them. The fixture puts CDialogPrompts in place of the scripted prompts for the length of a
 * test, so free functions such as MsgBoxWithButtonText end up in real widgets. Answers, paths and
 * the remembered folder are then compared with what the callback did.
 */
#include "controls/dialogs/DialogPrompts.h"

#include "controls/dialogs/MessageBoxes.h"
#include "controls/dialogs/SaveAsDlg.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>

using testing::ElementsAre;

namespace {

// The real dialogs in place of the scripted user.
class DialogPrompts : public testing::Test {
protected:
    // Native choosers have no Qt child widgets, so lookups such as "listView" or "fileNameEdit"
    // would find nothing in them.
    DialogPrompts() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    ~DialogPrompts() override { InstallPrompts(m_scripted); }

    // Must stay declared before m_scripted, whose initializer installs it and keeps the prompts
    // that were there. The destructor puts those back before this member is destroyed.
    CDialogPrompts m_prompts;
    IPrompts* m_scripted = InstallPrompts(&m_prompts);
};

void Highlight(QWidget& chooser, const QString& name)
{
    auto& list = Child<QListView>(chooser, "listView");
    QModelIndexList found;
    // The chooser fills its list in the background, so the row may appear late. If it never does,
    // the assertion returns from here before first() is called on an empty list.
    ASSERT_TRUE(WaitUntil([&] {
        found = list.model()->match(list.model()->index(0, 0, list.rootIndex()), Qt::DisplayRole, name);
        return !found.isEmpty();
    }));
    list.setCurrentIndex(found.first());
}

}  // namespace

TEST_F(DialogPrompts, BoxesGiveTheAnswerThatWasChosen)
{
    // No is renamed to "Append" and Return gives the default, Yes. A box that is destroyed without
    // an answer counts as Cancel, just like Escape. The label for Ok, a button this box lacks,
    // must do no harm.
    const std::pair<std::function<void(QWidget&)>, Answer> cases[] = {
        {[](QWidget& box) { Click(box, "Append"); }, Answer::No},
        {[](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }, Answer::Yes},
        {[](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Answer::Cancel},
        {[](QWidget& box) { box.deleteLater(); }, Answer::Cancel},
    };
    for (const auto& [act, answer] : cases) {
        const CModalDriver driver(act);
        EXPECT_EQ(MsgBoxWithButtonText("?", Buttons::YesNoCancel,
                                       {{Answer::No, "&Append"}, {Answer::Ok, "Absent"}}),
                  answer);
    }
}

TEST_F(DialogPrompts, ATickedBoxIsNotShownAgain)
{
    // The first pass leaves the box unticked, so the question has to come up again in the second.
    for (const bool tick : {false, true}) {
        const CModalDriver driver([&](QWidget& box) {
            if (tick)
                Click(box, "DontShowAgain");
            Click(box, "Yes");
        });
        EXPECT_EQ(MessageBoxCheck("Demo?", Buttons::YesNo, "ViewDemo"), Answer::Yes);
    }
    // No driver is left to answer a real box. The empty result tells a suppressed question from
    // one answered with Yes.
    InstallPrompts(m_scripted);
    EXPECT_EQ(MessageBoxCheck("Demo?", Buttons::YesNo, "ViewDemo"), std::nullopt);
}

TEST_F(DialogPrompts, ModelessBoxesCascadeAndShowMarkupAsText)
{
    QWidget frame;
    ShowActive(frame);
    ModelessMessageBox("Host Name:\t<img src=x>");
    ModelessMessageBox("Host Name:\t<img src=y>");
    const QList<QMessageBox*> boxes = frame.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GT(boxes[1]->y(), boxes[0]->y());
    // Read as HTML, the text must still contain the tag as plain characters; unescaped, it would
    // have become an image.
    EXPECT_TRUE(QTextDocumentFragment::fromHtml(boxes[0]->text()).toPlainText().contains("<img src=x>"));

    const QPointer<QMessageBox> first = boxes[0];
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return !first; }));
}

TEST_F(DialogPrompts, SavingFollowsTheTypeAndRemembersTheFolder)
{
    WriteBytes(HomePath("sub/other"), {});
    // Type 1 is the second filter, preset by the 2 below, as filter indexes start at 1. The ".5"
    // of "Zoom 1.5" is not taken for an extension, while a typed ".vms" is kept even under the
    // project type. Order matters: the third row moves the folder to "sub", where the fourth then
    // saves.
    const struct {
        int type;
        const char* typed;
        const char* path;
    } cases[] = {{1, nullptr, "Zoom 1.5.vms"},
                 {1, "a", "a.vms"},
                 {0, "sub/a", "sub/a.vmp"},
                 {0, "b.vms", "sub/b.vms"}};

    QString folder = HomePath();
    for (const auto& row : cases) {
        const CModalDriver driver([&](QWidget& chooser) {
            if (row.type == 0)
                QTest::keyClick(&Child<QComboBox>(chooser, "fileTypeCombo"), Qt::Key_Up);
            if (row.typed)
                TypeInto(chooser, "fileNameEdit", row.typed);
            Click(chooser, "Save");
        });
        CSaveAsDlg dialog("Zoom 1.5", "Project (*.vmp)|*.vmp|Snapshot (*.vms)|*.vms||", 2, &folder);
        ASSERT_TRUE(dialog.DoModal());
        EXPECT_EQ(dialog.GetPathName(), HomePath(row.path));
        EXPECT_EQ(dialog.GetFilterIndex(), row.type + 1);
    }

    // Does nothing, so the chooser is cancelled, which must leave the remembered folder alone.
    const CModalDriver cancel([](QWidget&) {});
    EXPECT_FALSE(CMultiFileDlg({}, &folder).DoModal());
    EXPECT_EQ(folder, HomePath("sub"));
}

TEST_F(DialogPrompts, PreviewsFilesOnlyWhileTheBoxIsTicked)
{
    for (const char* name : {"in/fire.PAL", "in/ice.map", "in/folder/x"})
        WriteBytes(HomePath(name), {});
    QString folder = HomePath("in");
    bool preview = false;
    QStringList previewed;
    CMultiFileDlg dialog({.filter = "Palettes (*.map, *.pal)|*.map;*.pal||", .defaultExtensions = {".pal"}},
                         &folder);
    dialog.EnablePreview(preview, [&](const QString& path) { previewed << path; });

    // The first two highlights come before the tick and show nothing. Ticking previews the current
    // file, fire.PAL, at once; the folder is passed over, and ice.map follows. Finding fire.PAL at
    // all shows that the filter ignores case.
    const CModalDriver driver([](QWidget& chooser) {
        Highlight(chooser, "ice.map");
        Highlight(chooser, "fire.PAL");
        Click(chooser, "Preview");
        Highlight(chooser, "folder");
        Highlight(chooser, "ice.map");
        Click(chooser, "Open");
    });
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_TRUE(preview);
    EXPECT_THAT(previewed, ElementsAre(HomePath("in/fire.PAL"), HomePath("in/ice.map")));
    EXPECT_THAT(dialog.GetPaths(), ElementsAre(HomePath("in/ice.map")));
}

TEST_F(DialogPrompts, TypedNewFolderIsTakenOnlyWhereTheCallerCreatesIt)
{
    ASSERT_TRUE(QDir().mkpath(HomePath("old")));
    // Neither level of "new/deeper" exists. Its path is returned all the same, but the chooser
    // must not create it, as the last check confirms.
    const struct {
        bool mayBeNew;
        const char* typed;
    } cases[] = {{true, "new/deeper"}, {true, "old"}, {false, "old"}};
    for (const auto& [mayBeNew, typed] : cases) {
        const CModalDriver driver([&](QWidget& chooser) {
            TypeInto(chooser, "fileNameEdit", typed);
            Click(chooser, "Choose");
        });
        EXPECT_EQ(Prompts().ChooseFolder("Destination folder for bitmaps", HomePath(), mayBeNew),
                  HomePath(typed));
    }
    EXPECT_FALSE(QDir(HomePath("new")).exists());
}
