/*
 * Shows a flat list whose rows each hold just an integer; callbacks supply their text and, if set,
 * their order. SetColumns() comes before InitControl(), which builds the header from the columns,
 * and rows come after both, since both clear the list. A change of sorting goes through SetSort(),
 * which records the column that the items compare by and then sorts. The layout is saved as
 * little-endian 32-bit integers and checked as a whole before any of it is applied.
 */
#include "controls/lists/ReportCtrl.h"

#include "platform/Settings.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QtEndian>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// sortColumn is -1 when unsorted; sortDirection is 1 for ascending, -1 for descending and 0 for
// unsorted. order goes by place and names the column shown there, while widths goes by column,
// wherever it is shown.
struct HeaderState {
    int sortColumn;
    int sortDirection;
    std::vector<int> order;
    std::vector<int> widths;
};

constexpr int LeadingFields = 3;  // The column count, the sort column and its direction.
// Only the low 16 bits of a stored width count, so a negative or huge one ends up within 0 to
// 65535.
constexpr int WidthMask = 0xFFFF;

QByteArray Encode(const HeaderState& state)
{
    // Two unsorted columns in natural order, 80 and 120 wide, give 2, -1, 0, 0, 1, 80, 120, which
    // is 28 bytes.
    std::vector<qint32> fields = {int(state.order.size()), state.sortColumn, state.sortDirection};
    fields.insert(fields.end(), state.order.begin(), state.order.end());
    fields.insert(fields.end(), state.widths.begin(), state.widths.end());
    QByteArray bytes(fields.size() * sizeof(qint32), 0);
    qToLittleEndian<qint32>(fields.data(), fields.size(), bytes.data());
    return bytes;
}

std::optional<HeaderState> Decode(const QByteArray& bytes, int maxColumns)
{
    // The division drops stray bytes at the end, but the exact size test below refuses such input.
    std::vector<qint32> fields(bytes.size() / sizeof(qint32));
    if (fields.size() < LeadingFields)
        return {};
    qFromLittleEndian<qint32>(bytes.data(), fields.size(), fields.data());
    const int count = fields[0];
    // The count is bounded before the size is computed from it. Fewer columns than the list has
    // are accepted; the rest then keep their widths.
    if (count < 0 || count > maxColumns ||
        size_t(bytes.size()) != (LeadingFields + 2 * count) * sizeof(qint32))
        return {};

    const auto order = fields.begin() + LeadingFields;
    HeaderState state{fields[1], fields[2], {order, order + count}, {order + count, fields.end()}};
    // Each number from 0 to count - 1 must occur exactly once: {1, 0, 2} passes, {0, 0, 2} does
    // not. LoadHeaderState() relies on this when it uses the entries as columns.
    std::vector<int> natural(count);
    std::iota(natural.begin(), natural.end(), 0);
    if (state.sortColumn < -1 || state.sortColumn >= count ||
        !std::ranges::is_permutation(state.order, natural))
        return {};
    return state;
}

}  // namespace

// Asks the list for its text whenever it is needed and stores none, so RedrawItems() is enough
// after the data behind a row has changed.
class CReportCtrl::CItem : public QTreeWidgetItem {
public:
    CItem(const CReportCtrl& list, int itemData)
        : m_list(list)
        , m_data(itemData)
    {
    }

    QVariant data(int column, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return m_list.m_text ? m_list.m_text(m_data, column) : QString();
        case Qt::TextAlignmentRole:
            return int(m_list.m_columns[column].alignment | Qt::AlignVCenter);
        case DataRole:
            return m_data;
        default:
            return QTreeWidgetItem::data(column, role);
        }
    }

    // The tree widget swaps the operands for descending order, so the callback need not know the
    // direction. The cast requires that the list holds no other kind of item.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = m_list.m_sortColumn;
        if (m_list.m_less)
            return m_list.m_less(m_data, static_cast<const CItem&>(other).m_data, column);
        return CompareText(text(column), other.text(column)) < 0;
    }

private:
    const CReportCtrl& m_list;
    int m_data;
};

CReportCtrl::CReportCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setFirstSectionMovable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CReportCtrl::SortByColumn);
}

void CReportCtrl::SetColumns(std::vector<COLINFO> columns)
{
    // The rows look up m_columns by index, so they must go before it is replaced.
    clear();
    m_columns = std::move(columns);
}

void CReportCtrl::InitControl(Style style)
{
    clear();
    setColumnCount(int(m_columns.size()));
    for (int column = 0; column < columnCount(); column++) {
        headerItem()->setText(column, m_columns[column].title);
        headerItem()->setTextAlignment(column, m_columns[column].alignment | Qt::AlignVCenter);
    }
    header()->setSortIndicatorShown(style == Style::SortArrows);
    SetSort(-1, Qt::AscendingOrder);
    ResetColumns();
}

void CReportCtrl::ResetColumns()
{
    for (int column = 0; column < int(m_columns.size()); column++) {
        setColumnWidth(column, std::max(m_columns[column].width, header()->sectionSizeHint(column)));
        // Working from the left, a move never disturbs the places already filled: {2, 0, 1}
        // becomes {0, 2, 1} and then {0, 1, 2}.
        PlaceColumn(column, column);
    }
}

void CReportCtrl::SetTextCallback(TextCallback callback)
{
    m_text = std::move(callback);
}

int CReportCtrl::InsertCallbackItem(int index, int itemData)
{
    // A negative index inserts at the top, one beyond the end appends.
    index = std::clamp(index, 0, topLevelItemCount());
    insertTopLevelItem(index, new CItem(*this, itemData));
    return index;
}

int CReportCtrl::GetItemData(int row) const
{
    return topLevelItem(row)->data(0, DataRole).toInt();
}

int CReportCtrl::FindItemByData(int itemData) const
{
    // A linear search from the top, so the first of several rows with the same data wins.
    for (int row = 0; row < topLevelItemCount(); row++) {
        if (GetItemData(row) == itemData)
            return row;
    }
    return -1;
}

std::vector<int> CReportCtrl::GetSelectedData() const
{
    std::vector<int> selected;
    for (int row = 0; row < topLevelItemCount(); row++) {
        if (topLevelItem(row)->isSelected())
            selected.push_back(GetItemData(row));
    }
    return selected;
}

void CReportCtrl::RedrawItems()
{
    viewport()->update();
}

void CReportCtrl::SetSortCallback(SortCallback callback)
{
    m_less = std::move(callback);
}

void CReportCtrl::SortByColumn(int column)
{
    const Qt::SortOrder reversed =
        m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // A click on the sorted column reverses it; another column starts in its own preferred order.
    SetSort(column, column == m_sortColumn ? reversed : m_columns[column].sortOrder);
}

void CReportCtrl::Sort()
{
    if (m_sortColumn < 0)
        return;
    model()->sort(m_sortColumn, m_sortOrder);

    // Only up and down: the column that was clicked stays where it is.
    const int row = selectionModel()->hasSelection() ? std::max(currentIndex().row(), 0) : 0;
    const int sideways = horizontalScrollBar()->value();
    // Without a selection this goes to the top. In an empty list the index is invalid and
    // scrollTo() does nothing.
    scrollTo(model()->index(row, 0));
    horizontalScrollBar()->setValue(sideways);
}

int CReportCtrl::CompareText(const QString& text1, const QString& text2)
{
    return text1.compare(text2);
}

void CReportCtrl::SaveHeaderState(const QString& section, const QString& name) const
{
    const int direction = m_sortOrder == Qt::AscendingOrder ? 1 : -1;
    HeaderState state{m_sortColumn, m_sortColumn < 0 ? 0 : direction, {}, {}};
    for (int column = 0; column < columnCount(); column++) {
        // Here the loop variable is a place on screen, in the next line a column.
        state.order.push_back(header()->logicalIndex(column));
        state.widths.push_back(columnWidth(column));
    }
    CSettings::WriteBytes(section, name, Encode(state));
}

bool CReportCtrl::LoadHeaderState(const QString& section, const QString& name)
{
    // A missing setting becomes an empty array, which Decode() refuses, so the header stays as it
    // is.
    const auto state =
        Decode(CSettings::GetBytes(section, name).value_or(QByteArray()), int(m_columns.size()));
    if (!state)
        return false;
    SetSort(state->sortColumn, state->sortDirection < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    for (int i = 0; i < int(state->order.size()); i++) {
        setColumnWidth(i, std::max(state->widths[i] & WidthMask, header()->minimumSectionSize()));
        PlaceColumn(state->order[i], i);
    }
    return true;
}

void CReportCtrl::SetSort(int column, Qt::SortOrder order)
{
    // Both are set before Sort(), which reads them, as do the items when they compare.
    m_sortColumn = column;
    m_sortOrder = order;
    header()->setSortIndicator(column, order);
    Sort();
}

void CReportCtrl::PlaceColumn(int column, int place)
{
    // moveSection() counts in places on screen, hence the translation of the column.
    header()->moveSection(header()->visualIndex(column), place);
}
