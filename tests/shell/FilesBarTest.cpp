/*
 * Checks the file list at three levels: the model with its columns and sorting, renaming on disk,
 * and the bar inside a running frame. The first two work on folders that the tests fill
 * themselves. The fixture points both panes at one folder before the frame starts, and its tests
 * then use keys, browser commands and drops as a user would. Texts of a column are joined with
 * bars, so one string shows both content and order.
 */
#include "core/util/Folders.h"
#include "shell/features/FilesFeature.h"
#include "tests/support/shell/FrameTest.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTreeView>

using enum CommandId;
using testing::ElementsAre;

namespace {

QString Column(const QAbstractItemModel& model, int column = CDirList::NameColumn)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); row++)
        texts.append(model.index(row, column).data().toString());
    return texts.join('|');
}

void WriteFile(const QString& name, int size, int year)
{
    // Opened again because setFileTime needs an open file. The time is set last, since writing
    // afterwards would change it.
    QFile file(WriteBytes(HomePath("files/" + name), QByteArray(size, 'x')));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.setFileTime(QDate(year, 1, 1).startOfDay(), QFile::FileModificationTime);
}

TEST(FileList, FiltersDescribesAndSorts)
{
    WriteFile("a.zzq", 1025, 2002);
    WriteFile("B.VMP", 1, 2003);
    WriteFile("c.vmp", 1024 * 1234, 2001);
    WriteFile("other.txt", 1, 2001);
    WriteFile("sub/inside.vmp", 1, 2001);
    CFileInfoCache fileInfo;
    CDirListModel model(fileInfo, {".vmp", ".zzq"});
    // The detour through "sub/.." has to be cleaned away, as the next line compares the plain
    // path.
    model.SetFolder(HomePath("files/sub/.."));
    EXPECT_EQ(model.GetList().GetFolder(), HomePath("files"));
    EXPECT_EQ(Column(model), "..|sub|a.zzq|B.VMP|c.vmp");
    // Sizes are rounded up to whole kilobytes: 1025 bytes give 2 KB and a single byte gives 1 KB.
    // Folders have no size.
    EXPECT_EQ(Column(model, CDirList::SizeColumn), "||2 KB|1 KB|1,234 KB");
    EXPECT_TRUE(Column(model, CDirList::TypeColumn).startsWith("Folder|Folder|ZZQ File|"));

    // Follows a.zzq from row to row. A sort that moved the rows without updating persistent
    // indexes would leave the user's selection on another file.
    const QPersistentModelIndex selected = model.index(2, 0);
    // The entry ".." stays on top in each order, while "sub" goes to the end when names descend.
    // Equal types fall back to the name, so B.VMP comes before c.vmp.
    const struct {
        int column;
        Qt::SortOrder direction;
        const char* names;
    } orders[] = {
        {CDirList::NameColumn, Qt::DescendingOrder, "..|c.vmp|B.VMP|a.zzq|sub"},
        {CDirList::SizeColumn, Qt::AscendingOrder, "..|sub|B.VMP|a.zzq|c.vmp"},
        {CDirList::TypeColumn, Qt::AscendingOrder, "..|sub|B.VMP|c.vmp|a.zzq"},
        {CDirList::ModifiedColumn, Qt::AscendingOrder, "..|sub|c.vmp|a.zzq|B.VMP"},
    };
    for (const auto& [column, direction, names] : orders) {
        model.sort(column, direction);
        EXPECT_EQ(Column(model), names);
        EXPECT_EQ(selected.data().toString(), "a.zzq");
    }

    model.SetFolder(HomePath("missing"));
    // A folder that cannot be listed leads to the list with an empty folder name, where "/" is an
    // entry.
    EXPECT_EQ(model.GetList().GetFolder(), "");
    EXPECT_GE(model.GetList().Find("/"), 0);
}

TEST(FileList, RenamingNeverReplacesOrMovesAFile)
{
    WriteBytes(HomePath("files/a"), "mine");
    WriteBytes(HomePath("files/b"), "theirs");
    QDir().mkpath(HomePath("files/sub"));
    // The link's target does not exist, so QFile::exists denies the link itself. A check made that
    // way would let a rename replace it.
    QFile::link(HomePath("nowhere"), HomePath("files/dangling"));
    CDirList list;
    ASSERT_TRUE(list.ListFolder(HomePath("files"), {}));

    const int index = list.Find("a");
    // The first three names are taken, the two with a slash would move the file, and the last
    // three are no file names. POSIX rename replaces an existing file without asking, so taken
    // names have to be caught beforehand.
    for (const char* name : {"b", "sub", "dangling", "sub/a", "../a", ".", "..", ""})
        EXPECT_FALSE(list.Rename(index, name)) << name;
    EXPECT_FALSE(list.Rename(list.Find(".."), "up"));
    EXPECT_TRUE(list.Rename(index, "A"));
    // The index still stands for the same file after the rename, now under its new path.
    EXPECT_EQ(ReadBytes(list.GetPath(index)), "mine");
    EXPECT_EQ(list.GetPath(index), HomePath("files/A"));
    EXPECT_EQ(ReadBytes(HomePath("files/b")), "theirs");
}

class FilesBar : public CFrameTest {
protected:
    void SetUp() override
    {
        WriteSnapshot("files/a.vms");
        WriteSnapshot("files/maze.vms");
        WriteSnapshot("files/sub/inner.vms");
        WriteBytes(HomePath("files/colors.map"), "255 0 0\n0 0 255\n");
        CFolders folders;
        folders.docFolder = folders.paletteFolder = HomePath("files");
        // Written before Start, so that the bar finds the folders when it is created.
        folders.Write();
        Start();
        Execute(ViewFiles);
    }

    CFilesBar& GetBar() const { return Frame().FindFeature<CFilesFeature>()->GetBar(); }
    CFileBrowserListCtrl& List() const { return GetBar().GetCurrentList(); }
    QString Names() const { return Column(*List().GetView().model()); }
    void Choose(CommandId id) { EXPECT_TRUE(GetBar().GetCommands().Execute(id)); }

    void Select(const QString& name)
    {
        QAbstractItemView& view = List().GetView();
        view.setFocus();
        // A name that is not listed gives row -1 and so an invalid index.
        view.setCurrentIndex(view.model()->index(Names().split('|').indexOf(name), 0));
    }

    // Sends the drag to the frame, not to the widget, so the frame has to find the target from the
    // position. The point is therefore converted to frame coordinates first. Returns whether the
    // drop was accepted, and takes its data from the bar's current selection.
    bool DropOn(const QWidget& widget, QPoint point)
    {
        const std::unique_ptr<QMimeData> data = GetBar().MakeDragData();
        point = widget.mapTo(&Frame(), point);
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&Frame(), &enter);
        QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&Frame(), &drop);
        return drop.isAccepted();
    }
};

TEST_F(FilesBar, ShowsTheWidestDateOfAnyMonthWholeAtTheDefaultWidth)
{
    // The widths are taken before these files are there, late in the day and late in each month.
    for (int month = 1; month <= 12; month++) {
        QFile file(HomePath(QString("files/%1.vms").arg(month)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The 27th at 22:47 gives two digits to the day, the hour and the minute in each month.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2009, month, 27), QTime(22, 47)),
                                     QFileDevice::FileModificationTime));
    }
    List().SetFolder(HomePath("files"));
    const QAbstractItemView& view = List().GetView();
    // The parent entry, the subfolder, two snapshots and the twelve new files make 16 rows and so
    // 15 separators.
    ASSERT_EQ(Names().count('|'), 15);
    EXPECT_GE(dynamic_cast<const QTreeView&>(view).columnWidth(CDirList::ModifiedColumn),
              view.sizeHintForColumn(CDirList::ModifiedColumn));
}

TEST_F(FilesBar, IsWorkedWithTheKeyboard)
{
    EXPECT_EQ(Names(), "..|sub|a.vms|maze.vms");
    Execute(ToolHand);
    Select("..");
    PressKey(Qt::Key_M);
    EXPECT_EQ(List().GetItemPath(List().GetSelected()), HomePath("files/maze.vms"));
    // The letter has to search the list. If it reached the frame as a shortcut, the tool could
    // change.
    EXPECT_TRUE(IsChecked(ToolHand));
    // A capital searches too, and does not show the mixer.
    List().GetView().keyboardSearch({});  // Forgets the letter typed before.
    Select("..");
    PressKey(Qt::Key_M, Qt::ShiftModifier);
    EXPECT_EQ(List().GetItemPath(List().GetSelected()), HomePath("files/maze.vms"));
    EXPECT_FALSE(IsChecked(ViewMixer));

    // Escape comes first: the check at the top of the second pass then proves that the typed name
    // was dropped. Return in that pass does the renaming.
    for (const Qt::Key end : {Qt::Key_Escape, Qt::Key_Return}) {
        EXPECT_TRUE(QFile::exists(HomePath("files/maze.vms")));
        Choose(BrowserRename);
        TypeOver("home.vms");
        PressKey(end);
        // Until the list has the focus back, the next key would still go to the editor.
        EXPECT_TRUE(WaitUntil([&] { return List().GetView().hasFocus(); }));
    }
    // The Return that ended the editing must not open the file as well. The next one does.
    EXPECT_THAT(Titles(), ElementsAre("Velmorin1"));
    PressKey(Qt::Key_Return);
    EXPECT_THAT(Titles(), ElementsAre("home.vms"));
}

TEST_F(FilesBar, ComesBackAsItWasLeft)
{
    Select("sub");
    Choose(BrowserOpen);
    EXPECT_EQ(Names(), "..|inner.vms");
    Choose(BrowserParentFolder);

    GetBar().SelectPane(CFilesBar::PalettesPane);
    const CFileBrowserListCtrl::State state = {CFileBrowserListCtrl::ViewStyle::SmallIcons,
                                               CDirList::TypeColumn,
                                               Qt::DescendingOrder,
                                               {2, 0, 3, 1},
                                               {50, 60, 70, 90}};
    List().ApplyState(state);
    Restart();
    // Types descend, so the folder comes last, and files of equal type are in descending order
    // too: maze.vms before a.vms.
    EXPECT_EQ(Names(), "..|maze.vms|a.vms|colors.map|sub");
    // No such style or column exists, the column order repeats 0 and leaves the range, and the
    // widths are negative, zero or 1,048,576. The state has to stay as it was, even its direction,
    // although 0 is a valid sort order by itself.
    List().ApplyState({CFileBrowserListCtrl::ViewStyle(9), 9, 0, {0, 0, 7, -1}, {-1, 0, 1 << 20, 0}});
    EXPECT_EQ(List().GetState(), state);

    GetBar().SelectPane(CFilesBar::ProjectsPane);
    EXPECT_EQ(List().GetFolder(), HomePath("files/sub"));
    User().WillChooseFile(HomePath("files/a.vms"));
    Execute(FileOpen);
    EXPECT_EQ(List().GetFolder(), HomePath("files"));

    List().SetFolder("/");
    // The first row is "..", so this climbs above the root, where no parent is left.
    List().OpenItem(0);
    EXPECT_FALSE(GetBar().GetCommands().GetState(BrowserParentFolder).IsEnabled());
}

TEST_F(FilesBar, APaletteGoesToTheWindowThatItIsDroppedOn)
{
    const CVelmorinView& first = View();
    ExecuteAndRender(FileNew);
    Execute(WindowTile);
    QStringList drops;
    QObject listener;
    QObject::connect(&Services().drops, &CFileDrops::PaletteDropped, &listener,
                     [&](CVelmorinView& view, const QString&, bool import) {
                         EXPECT_TRUE(import);
                         drops.append(view.GetDocument().GetTitle());
                     });
    // Has to come before DropOn, which drags what is selected in the current pane.
    GetBar().SelectPane(CFilesBar::PalettesPane);
    Select("colors.map");

    EXPECT_FALSE(DropOn(List(), List().rect().center()));
    // Aims at the window of the view that is not current, close to its upper edge.
    EXPECT_TRUE(DropOn(*first.parentWidget(), {first.width() / 2, 5}));
    EXPECT_TRUE(WaitUntil([&] { return !drops.isEmpty(); }));
    Choose(BrowserOpen);
    // The drop went to the window under the pointer without making it current, since the following
    // open command still reaches Velmorin2.
    EXPECT_THAT(drops, ElementsAre("Velmorin1", "Velmorin2"));
}

}  // namespace
