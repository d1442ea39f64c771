/*
 * Checks how a report list sorts by header clicks and how it stores its header layout as bytes in
 * the settings. The lists hold the item data 0, 1 and 2, and a callback turns these into texts, so
 * the order of the data tells how the rows are sorted.
 */
#include "controls/lists/ReportCtrl.h"

#include "platform/Settings.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QHeaderView>

using testing::ElementsAre;

namespace {

class CFruitList : public CReportCtrl {
public:
    // With fewer columns the list stands for an earlier layout, whose stored header a longer list
    // then has to load.
    explicit CFruitList(int columns = 3)
    {
        std::vector<COLINFO> table = {{"Name", Qt::AlignLeft, 120},
                                      {"Number", Qt::AlignRight, 130, Qt::DescendingOrder},
                                      {"Note", Qt::AlignLeft, 140}};
        table.resize(columns);
        SetColumns(table);
        InitControl();
        SetTextCallback([](int itemData, int column) {
            return column == 0 ? QStringList{"pear", "apple", "plum"}[itemData] : QString::number(itemData);
        });
        for (int itemData = 0; itemData < 3; itemData++)
            InsertCallbackItem(itemData, itemData);
    }

    std::vector<int> Rows() const { return {GetItemData(0), GetItemData(1), GetItemData(2)}; }
    // Clicks 30 pixels inside the section, clear of the edge where a drag would resize it.
    void ClickHeader(int column) { Click(*header(), {header()->sectionViewportPosition(column) + 30, 5}); }
};

// Packs each number as 32 bits, lowest byte first: 77 becomes 4d 00 00 00 and -1 becomes ff ff ff
// ff.
QByteArray Fields(std::initializer_list<qint32> fields)
{
    QByteArray bytes;
    for (const qint32 field : fields) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char(field >> shift);
    }
    return bytes;
}

}  // namespace

TEST(ReportCtrl, HeaderClicksSortAndTheSelectionGoesAlong)
{
    CFruitList list;
    list.resize(500, 200);
    ShowActive(list);
    list.topLevelItem(0)->setSelected(true);

    list.ClickHeader(0);
    EXPECT_THAT(list.Rows(), ElementsAre(1, 0, 2));
    list.ClickHeader(0);
    EXPECT_THAT(list.Rows(), ElementsAre(2, 0, 1));
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The Number column asks for descending order in its column info, so its first click already
    // gives 2, 1, 0.
    list.ClickHeader(1);
    EXPECT_THAT(list.Rows(), ElementsAre(2, 1, 0));
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_THAT(list.GetSelectedData(), ElementsAre(0));

    // The callback ranks 2, 0, 1 upwards. The descending order still in force turns that round to
    // 1, 0, 2.
    list.SetSortCallback([](int a, int b, int) { return (a + 1) % 3 < (b + 1) % 3; });
    list.Sort();
    EXPECT_THAT(list.Rows(), ElementsAre(1, 0, 2));
    EXPECT_EQ(list.FindItemByData(2), 2);
    EXPECT_EQ(list.FindItemByData(7), -1);
}

TEST(ReportCtrl, RemembersItsHeaderAlsoForAListThatGainedAColumn)
{
    CFruitList before(2);
    before.SortByColumn(1);
    before.setColumnWidth(0, 77);
    before.header()->moveSection(1, 0);
    before.SaveHeaderState("Settings", "Header");
    // The fields are the column count, the sort column, -1 for descending, the column order and
    // the widths. Widths follow the column numbers, so 77 comes first although column 0 was moved
    // to second place.
    EXPECT_EQ(CSettings::GetBytes("Settings", "Header"), Fields({2, 1, -1, 1, 0, 77, 130}));

    CFruitList list;
    ASSERT_TRUE(list.LoadHeaderState("Settings", "Header"));
    EXPECT_THAT(list.Rows(), ElementsAre(2, 1, 0));
    list.SaveHeaderState("Settings", "Header");
    // The column that the stored state does not know goes last and keeps its own width of 140.
    // Resetting afterwards restores order and widths but leaves the sorting.
    EXPECT_EQ(CSettings::GetBytes("Settings", "Header"), Fields({3, 1, -1, 1, 0, 2, 77, 130, 140}));
    list.ResetColumns();
    list.SaveHeaderState("Settings", "Header");
    EXPECT_EQ(CSettings::GetBytes("Settings", "Header"), Fields({3, 1, -1, 0, 1, 2, 120, 130, 140}));
}

TEST(ReportCtrl, IgnoresADamagedHeaderState)
{
    CFruitList list(2);
    // In turn: nothing at all, a missing width, a sort column out of range, a negative count, a
    // column placed twice, and more columns than the list has. A width of 50 or a sort column left
    // behind would show a state applied in part.
    for (const QByteArray& bytes :
         {QByteArray(), Fields({2, 0, 1, 0, 1, 50}), Fields({2, 2, 1, 0, 1, 50, 50}), Fields({-1, 0, 1}),
          Fields({2, 0, 1, 1, 1, 50, 50}), Fields({3, 0, 1, 0, 1, 2, 50, 50, 50})}) {
        CSettings::WriteBytes("Settings", "Header", bytes);
        EXPECT_FALSE(list.LoadHeaderState("Settings", "Header")) << bytes.toHex().data();
        EXPECT_EQ(list.columnWidth(0), 120);
        EXPECT_EQ(list.GetSortColumn(), -1);
    }
}
