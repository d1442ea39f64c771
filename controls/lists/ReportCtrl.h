#pragma once

#include <QTreeWidget>

#include <functional>
#include <vector>

/// A list with columns that sorts on a click in its header and asks its owner for the texts. Each row
/// carries one number, its item data, by which the owner knows it. UI thread only.
class CReportCtrl : public QTreeWidget {
    Q_OBJECT

public:
    struct COLINFO {
        QString title;
        Qt::Alignment alignment;
        int width;  ///< Widened when the title needs more.
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
    };
    enum class Style { Plain, SortArrows };

    using TextCallback = std::function<QString(int itemData, int column)>;
    /// Whether the first row comes before the second in ascending order. The list applies the direction.
    using SortCallback = std::function<bool(int data1, int data2, int column)>;

    static constexpr int DataRole = Qt::UserRole;  ///< Gives a delegate the item data, in any column.

    explicit CReportCtrl(QWidget* parent = nullptr);

    void SetColumns(std::vector<COLINFO> columns);
    void InitControl(Style style = Style::SortArrows);  ///< Builds the columns; no rows, no sort column.
    void ResetColumns();
    void SetTextCallback(TextCallback callback);

    int InsertCallbackItem(int index, int itemData);  ///< Returns the row; an index past the end appends.
    int GetItemData(int row) const;
    int FindItemByData(int itemData) const;    ///< -1 when there is none.
    std::vector<int> GetSelectedData() const;  ///< In row order.
    void RedrawItems();                        ///< Asks for the texts again.

    void SetSortCallback(SortCallback callback);        ///< Without one, the texts are compared.
    int GetSortColumn() const { return m_sortColumn; }  ///< -1 for none.
    void SortByColumn(int column);                      ///< A second time reverses the order.
    void Sort();
    static int CompareText(const QString& text1, const QString& text2);

    /// The order and widths of the columns, and the sorting. A missing or damaged value changes nothing.
    void SaveHeaderState(const QString& section, const QString& name) const;
    bool LoadHeaderState(const QString& section, const QString& name);

private:
    class CItem;

    void SetSort(int column, Qt::SortOrder order);
    void PlaceColumn(int column, int place);

    std::vector<COLINFO> m_columns;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    TextCallback m_text;
    SortCallback m_less;
};
