/*
 * Shows one directory model through two views, a tree for the details style and a list view for
 * the others. They share a selection model, so the selected entry survives a change of style. Both
 * come from one template that turns keys, double clicks, drags and menu requests into calls and
 * signals of the owner. The details header holds the sort and the columns even while it is hidden,
 * and GetState and ApplyState work on it.
 */
#include "shell/files/FileBrowserListCtrl.h"

#include "controls/command/KeyRouting.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// In the order of CDirList::Column. The last one is a minimum, which the constructor widens if
// dates need more.
constexpr int DefaultColumnWidths[CDirList::ColumnCount] = {150, 80, 120, 120};
constexpr int MaxColumnWidth = 0xFFFF;
constexpr int IconCellCharacters = 14;
constexpr int SmallIconCellCharacters = 20;

}  // namespace

/// What the two kinds of item view have to do alike.
template <class Base>
class CFileBrowserListCtrl::CView : public Base {
public:
    explicit CView(CFileBrowserListCtrl& owner)
        : m_owner(owner)
    {
    }

protected:
    // Replaces Qt's own drag: the owner only announces it.
    void startDrag(Qt::DropActions) override { emit m_owner.DragBegun(); }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Searching and renaming work on the current cell, and are meant for the name.
        if (const QModelIndex current = this->currentIndex(); current.column() > CDirList::NameColumn) {
            // NoUpdate moves the current cell but leaves the selection as it is.
            this->selectionModel()->setCurrentIndex(current.siblingAtColumn(CDirList::NameColumn),
                                                    QItemSelectionModel::NoUpdate);
        }
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // During a rename Enter belongs to the editor, so finishing the name does not open the
        // entry.
        if (isEnter && this->state() != QAbstractItemView::EditingState)
            m_owner.OpenSelected();
        else
            Base::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const QModelIndex entry = this->indexAt(event->pos());
        if (event->button() != Qt::LeftButton || !entry.isValid())
            return Base::mouseDoubleClickEvent(event);
        // The first click may have armed a delayed rename.
        this->edit(entry, QAbstractItemView::DoubleClicked, nullptr);
        // The edit call above opens no editor, as DoubleClicked is not among the triggers set in
        // AddView.
        m_owner.OpenItem(entry.row());
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
        // The menu key has no entry under a pointer, so the current one stands in.
        const QModelIndex entry = byMouse ? this->indexAt(event->pos()) : this->currentIndex();
        if (entry.isValid())
            this->setCurrentIndex(entry.siblingAtColumn(CDirList::NameColumn));
        // An invalid index has row -1, which is how the signal says that no entry was meant.
        emit m_owner.ContextMenuRequested(entry.row(), event->globalPos());
    }

private:
    CFileBrowserListCtrl& m_owner;
};

CFileBrowserListCtrl::CFileBrowserListCtrl(CFileInfoCache& fileInfo, const QStringList& extensions)
    : m_model(fileInfo, extensions)
    , m_details(new CView<QTreeView>(*this))
    , m_icons(new CView<QListView>(*this))
{
    AddView(m_details);
    m_details->setRootIsDecorated(false);
    m_details->setUniformRowHeights(true);
    m_details->setAllColumnsShowFocus(true);
    // A tree view pins its first column by default, and ApplyState could not restore an order that
    // moves the name.
    m_details->header()->setFirstSectionMovable(true);
    m_details->header()->setStretchLastSection(false);
    m_details->header()->setSortIndicator(CDirList::NameColumn, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's indicator, so the indicator is set first.
    m_details->setSortingEnabled(true);
    for (int column = 0; column < CDirList::ColumnCount; column++)
        m_details->setColumnWidth(column, DefaultColumnWidths[column]);
    m_details->setColumnWidth(CDirList::ModifiedColumn,
                              std::max(DefaultColumnWidths[CDirList::ModifiedColumn], GetDateWidth()));

    AddView(m_icons);
    // Must follow AddView, since setModel gives a view a selection model of its own.
    m_icons->setSelectionModel(m_details->selectionModel());
    setFocusProxy(m_details);
    SetKeyRouting(*this, KeyRouting::TypeAhead);
}

// Measures one date in each month of a year, with a two-digit day and time. The result adds the
// margin on both sides and one average character: 100 pixels of text, a margin of 3 and a
// character of 6 give 112.
int CFileBrowserListCtrl::GetDateWidth() const
{
    // The language and the font decide how wide a date is, and the month how wide it is at most.
    int widest = 0;
    for (int month = 1; month <= 12; month++) {
        const QDateTime time(QDate(2000, month, 28), QTime(23, 59));
        widest = std::max(
            widest, fontMetrics().horizontalAdvance(CDirListModel::FormatFileTime(time.toSecsSinceEpoch())));
    }
    const int margin = m_details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_details) + 1;
    return widest + 2 * margin + fontMetrics().averageCharWidth();
}

void CFileBrowserListCtrl::AddView(QAbstractItemView* view)
{
    view->setModel(&m_model);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click on the selected entry or the edit key starts a rename; a double click is left for
    // opening.
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    view->setDragEnabled(true);
    addWidget(view);
}

void CFileBrowserListCtrl::SetFolder(const QString& folder)
{
    m_model.SetFolder(folder);
    GetView().scrollToTop();
}

void CFileBrowserListCtrl::ParentFolder()
{
    // At the root of a drive the parent is empty, so this goes up to the drive list.
    SetFolder(m_model.GetList().GetParentFolder());
}

void CFileBrowserListCtrl::SortBy(int column, Qt::SortOrder direction)
{
    // Sorting goes through the details view in every style. The shared model reorders both views,
    // and the header's indicator records the choice for GetState.
    m_details->sortByColumn(column, direction);
}

// Cells are sized from the font and the icon. With a 32 pixel icon, characters of 7 and lines of
// 16, a large cell is 98 by 80; with a 16 pixel icon a small one is 156 by 20. The details style
// needs none of this and only changes the visible view.
void CFileBrowserListCtrl::SetViewStyle(ViewStyle viewStyle)
{
    m_viewStyle = viewStyle;
    if (viewStyle != ViewStyle::Details) {
        const bool large = viewStyle == ViewStyle::Icons;
        const int icon = style()->pixelMetric(large ? QStyle::PM_LargeIconSize : QStyle::PM_SmallIconSize);
        const int character = fontMetrics().averageCharWidth();
        const int line = fontMetrics().lineSpacing();
        QSize cell;  // None in the list style, whose columns are as wide as their names.
        if (large)
            cell = {IconCellCharacters * character, icon + 3 * line};
        else if (viewStyle == ViewStyle::SmallIcons)
            cell = {icon + SmallIconCellCharacters * character, std::max(icon, line) + line / 4};

        m_icons->setViewMode(large ? QListView::IconMode : QListView::ListMode);
        // The list style fills a column downwards and then starts the next; the icon styles fill
        // rows.
        m_icons->setFlow(viewStyle == ViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
        m_icons->setMovement(QListView::Static);
        m_icons->setDragEnabled(true);  // The line above switches it off.
        m_icons->setResizeMode(QListView::Adjust);
        m_icons->setLayoutMode(QListView::Batched);
        m_icons->setSelectionRectVisible(false);
        m_icons->setWrapping(true);
        m_icons->setWordWrap(large);
        m_icons->setIconSize({icon, icon});
        m_icons->setGridSize(cell);
    }
    setCurrentWidget(&GetView());
    // Focus given to this control has to reach the view that is now visible.
    setFocusProxy(&GetView());
}

CFileBrowserListCtrl::State CFileBrowserListCtrl::GetState() const
{
    const QHeaderView& header = *m_details->header();
    State state{m_viewStyle, header.sortIndicatorSection(), header.sortIndicatorOrder()};
    for (int i = 0; i < CDirList::ColumnCount; i++) {
        // The order is stored by position and the widths by column. If Size is dragged to the
        // front, the order reads 1, 0, 2, 3, while the width of Size stays at index 1.
        state.columnOrder[i] = header.logicalIndex(i);
        state.columnWidths[i] = header.sectionSize(i);
    }
    return state;
}

void CFileBrowserListCtrl::ApplyState(const State& state)
{
    // Each value is checked by itself, so one out of range is skipped and the rest still applies.
    if (state.sortColumn >= 0 && state.sortColumn < CDirList::ColumnCount)
        SortBy(state.sortColumn, state.sortDirection != 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (state.viewStyle >= ViewStyle::Icons && state.viewStyle <= ViewStyle::List)
        SetViewStyle(state.viewStyle);

    QHeaderView& header = *m_details->header();
    // An order that repeats or lacks a column is ignored as a whole.
    const bool isOrder = std::ranges::is_permutation(state.columnOrder, State().columnOrder);
    for (int i = 0; i < CDirList::ColumnCount; i++) {
        if (state.columnWidths[i] > 0 && state.columnWidths[i] <= MaxColumnWidth)
            header.resizeSection(i, state.columnWidths[i]);
        // Positions are filled from the left, so a move never disturbs those already done. For 3,
        // 1, 0, 2 the header goes from 0, 1, 2, 3 to 3, 0, 1, 2 and then to 3, 1, 0, 2.
        if (isOrder)
            header.moveSection(header.visualIndex(state.columnOrder[i]), i);
    }
}

void CFileBrowserListCtrl::OpenItem(int index)
{
    // The path and kind are read before SetFolder, which refills the list and gives the index
    // another meaning.
    const QString path = GetItemPath(index);
    const bool isFolder = !m_model.GetList().GetItem(index).IsFile();
    if (isFolder)
        SetFolder(path);
    emit ItemOpened(path, isFolder);
}

void CFileBrowserListCtrl::OpenSelected()
{
    if (const int index = GetSelected(); index >= 0)
        OpenItem(index);
}

bool CFileBrowserListCtrl::CanRename() const
{
    // With nothing selected the index is -1, which the list's range check refuses.
    return m_model.GetList().CanRename(GetSelected());
}

bool CFileBrowserListCtrl::Rename()
{
    if (!CanRename())
        return false;
    // Only opens the editor. The rename on disk happens in the model's setData when the editor is
    // committed, so true does not mean that the name has changed.
    GetView().edit(m_model.index(GetSelected(), CDirList::NameColumn));
    return true;
}

int CFileBrowserListCtrl::GetSelected() const
{
    // An empty selection yields an invalid index, whose row is -1. Whole rows are selected, so the
    // first cell is enough, and the shared selection model makes this right for both views.
    return m_details->selectionModel()->selectedIndexes().value(0).row();
}

QAbstractItemView& CFileBrowserListCtrl::GetView() const
{
    if (m_viewStyle == ViewStyle::Details)
        return *m_details;
    return *m_icons;
}
