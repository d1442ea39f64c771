/*
 * Builds a pane for projects and one for palettes, points the browser commands at whichever is
 * current, and turns a chosen file into one of two signals. A file opened in a list goes straight
 * to OpenFile. A dragged one is packed with its pane's number, comes back through the event filter
 * on the main window, and reaches OpenFile once the drag has ended. The panes' looks are read in
 * the constructor and written in the destructor, while their folders live in the caller's
 * CFolders.
 */
#include "shell/files/FilesBar.h"

#include "controls/command/KeyRouter.h"
#include "controls/icons/Icons.h"
#include "core/util/Folders.h"
#include "core/util/Persist.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

using enum CommandId;

namespace {

using ViewStyle = CFileBrowserListCtrl::ViewStyle;
using PaneStates = std::array<CFileBrowserListCtrl::State, CFilesBar::PaneCount>;
// Each state holds 3 + 4 + 4 = 11 values of four bytes, so 44 bytes, and two panes make 88.
// Another field, column or pane would change the layout of what is already stored, and stops the
// build here.
static_assert(sizeof(PaneStates) == 88, "the settings hold these bytes");

constexpr char CurrentPaneName[] = "FBCurPane";
constexpr char PaneStatesName[] = "FBPaneState";
constexpr char DragFormat[] = "application/x-velmorin-files-bar";

constexpr std::pair<CommandId, int> SortCommands[] = {
    {BrowserSortByDate, CDirList::ModifiedColumn},
    {BrowserSortByName, CDirList::NameColumn},
    {BrowserSortBySize, CDirList::SizeColumn},
    {BrowserSortByType, CDirList::TypeColumn},
};

constexpr std::pair<CommandId, ViewStyle> StyleCommands[] = {
    {BrowserViewIcons, ViewStyle::Icons},
    {BrowserViewList, ViewStyle::List},
    {BrowserViewDetails, ViewStyle::Details},
    {BrowserViewSmallIcons, ViewStyle::SmallIcons},
};

}  // namespace

CFilesBar::CFilesBar(CFolders& folders, QWidget& mainWindow)
    : CFileBrowserControlBar("FilesBar", tr("Files"))
    , m_mainWindow(mainWindow)
{
    // The order must follow the Pane enum, since AddPane numbers a pane by the count before it:
    // projects get 0 and palettes 1.
    AddPane(tr("Projects"), {".vmp", ".vms"}, folders.docFolder);
    AddPane(tr("Palettes"), {}, folders.paletteFolder);

    PaneStates states;
    CPersist::GetBinary(SettingsSection, PaneStatesName, states);
    for (int pane = 0; pane < PaneCount; pane++)
        ApplyPaneState(pane, states[pane]);
    // A number above 0 picks the palettes and any other the projects, so even a stored 7 selects a
    // pane that exists.
    SelectPane(CSettings::GetInt(SettingsSection, CurrentPaneName, 0) > 0 ? PalettesPane : ProjectsPane);

    AddCommands();
    connect(this, &CFilesBar::ContextMenuRequested, this, &CFilesBar::OnContextMenu);
    mainWindow.installEventFilter(this);
}

CFilesBar::~CFilesBar()
{
    // The panes can still be asked here, because the base class is destroyed only after this body.
    CSettings::WriteInt(SettingsSection, CurrentPaneName, GetCurrentPane());
    CPersist::WriteBinary(SettingsSection, PaneStatesName,
                          PaneStates{GetPaneState(ProjectsPane), GetPaneState(PalettesPane)});
}

// `folder` must outlive the bar: the handler below keeps the reference and writes into it each
// folder that the list reports as opened.
void CFilesBar::AddPane(const QString& title, const QStringList& extensions, QString& folder)
{
    const int pane = GetPaneCount();
    const CFileBrowserListCtrl& list = CFileBrowserControlBar::AddPane(title, extensions);
    SetFolder(pane, folder);
    connect(&list, &CFileBrowserListCtrl::DragBegun, this, &CFilesBar::OnBeginDrag);
    connect(&list, &CFileBrowserListCtrl::ItemOpened, this,
            [this, pane, &folder](const QString& path, bool isFolder) {
                if (isFolder)
                    folder = path;
                else
                    OpenFile(pane, path, std::nullopt);
            });
}

void CFilesBar::AddCommands()
{
    // The handlers look up the current list when they run, so switching panes needs no new
    // registration.
    m_target.Add(BrowserOpen, [this] { GetCurrentList().OpenSelected(); });
    // The folder's name is empty while the drives are shown, and nothing lies above them.
    m_target.Add(
        BrowserParentFolder, [this] { GetCurrentList().ParentFolder(); },
        [this](CCmdUI& ui) { ui.Enable(!GetCurrentList().GetFolder().isEmpty()); });
    m_target.Add(
        BrowserRename, [this] { GetCurrentList().Rename(); },
        [this](CCmdUI& ui) { ui.Enable(GetCurrentList().CanRename()); });
    for (const auto& [id, column] : SortCommands) {
        m_target.Add(
            id, [this, column = column] { GetCurrentList().SortBy(column, Qt::AscendingOrder); },
            [this, column = column](CCmdUI& ui) {
                ui.SetRadio(GetCurrentList().GetState().sortColumn == column);
            });
    }
    for (const auto& [id, style] : StyleCommands) {
        m_target.Add(
            id, [this, style = style] { GetCurrentList().SetViewStyle(style); },
            [this, style = style](CCmdUI& ui) {
                ui.SetRadio(GetCurrentList().GetState().viewStyle == style);
            });
    }
}

void CFilesBar::OnContextMenu(int index, const QPoint& screenPoint)
{
    const MenuItems entryMenu = {BrowserOpen, BrowserRename};
    const MenuItems folderMenu = {
        BrowserParentFolder,
        Separator,
        BrowserViewIcons,
        BrowserViewSmallIcons,
        BrowserViewList,
        BrowserViewDetails,
        Separator,
        {tr("&Arrange"), {BrowserSortByName, BrowserSortByType, BrowserSortBySize, BrowserSortByDate}},
    };
    // As the main window's, so that its status bar shows the prompts also while the bar floats.
    m_commands.PopupMenu(index >= 0 ? entryMenu : folderMenu, screenPoint, &m_mainWindow);
}

std::unique_ptr<QMimeData> CFilesBar::MakeDragData() const
{
    const CFileBrowserListCtrl& list = GetCurrentList();
    auto dragged = std::make_unique<QMimeData>();
    // One byte for the pane, then the path in UTF-8: a palette at "/p/a" becomes the byte 1
    // followed by "/p/a". The event filter takes it apart the same way, so the two must change
    // together. OnBeginDrag makes sure that an entry is selected before it calls.
    dragged->setData(DragFormat, char(GetCurrentPane()) + list.GetItemPath(list.GetSelected()).toUtf8());
    return dragged;
}

void CFilesBar::OnBeginDrag()
{
    if (GetCurrentList().GetSelected() < 0)
        return;
    // Esc is for the drag, and must not cancel a render as well.
    const CScopedAccelerators noKeys(*this);
    // Made on the heap, because Qt deletes the drag itself, and the drag in turn owns the data
    // released to it. exec returns only when the drag is over, so `noKeys` lasts for all of it.
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData().release());
    drag->setDragCursor(LoadCursor(Cursor::DragOne, *this).pixmap(), Qt::CopyAction);
    drag->exec(Qt::CopyAction);
}

bool CFilesBar::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and move events derive from QDropEvent too, so all three pass this cast; a leave event
    // does not.
    const auto* drop = watched == &m_mainWindow ? dynamic_cast<QDropEvent*>(event) : nullptr;
    if (!drop || !drop->mimeData()->hasFormat(DragFormat))
        return CFileBrowserControlBar::eventFilter(watched, event);

    // A drag that is refused as it enters is not heard of again, and ours begins over the bar.
    const QPoint point = drop->position().toPoint();
    // A move or a drop is refused where the widget under it belongs to this bar, so a file let go
    // over its own list is not opened.
    event->setAccepted(event->type() == QEvent::DragEnter || !isAncestorOf(m_mainWindow.childAt(point)));
    // The handler takes the bytes and the point by value, as the event is gone when it runs. With
    // `this` as its context, it is dropped if the bar is destroyed first.
    if (event->type() == QEvent::Drop && event->isAccepted()) {
        // Later, so that the drag is over before any question is asked.
        QTimer::singleShot(0, this, [this, dragged = drop->mimeData()->data(DragFormat), point] {
            OpenFile(dragged.startsWith(char(PalettesPane)) ? PalettesPane : ProjectsPane,
                     QString::fromUtf8(dragged.mid(1)), m_mainWindow.mapToGlobal(point));
        });
    }
    // Refused events end here as well, so the main window's own handling doesn't see a drag of
    // this format.
    return true;
}

void CFilesBar::OpenFile(int pane, const QString& path, std::optional<QPoint> screenPoint)
{
    if (pane == ProjectsPane)
        emit DocumentChosen(path);
    else
        emit PaletteChosen(path, screenPoint);
}
