#pragma once

#include <QScrollArea>
#include <QStandardItemModel>

class QGridLayout;
class QHeaderView;

/// The scrolling part of a CRowDialog: the rows, under a header that follows them sideways only. It asks for
/// room for all rows, as far as the screen has it. UI thread only.
class CRowDialogForm : public QScrollArea {
    Q_OBJECT

public:
    explicit CRowDialogForm(const QStringList& titles);

    QHeaderView& Header() const { return *m_header; }
    void PlaceRow(QWidget* row, int item);
    void LayOutRows();  ///< At once, so that the rows' controls can be measured.
    void PositionHeader();

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QStandardItemModel m_titles;
    QHeaderView* m_header;
    QGridLayout* m_rows;
};
