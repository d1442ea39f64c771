#include "controls/rows/RowDialogForm.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int TopMargin = 4;
constexpr QSize Slack(24, 24);
constexpr double LargestShareOfScreen = 0.8;

}  // namespace

CRowDialogForm::CRowDialogForm(const QStringList& titles)
    : m_header(new QHeaderView(Qt::Horizontal, this))
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);

    m_titles.setHorizontalHeaderLabels(titles);
    m_header->setModel(&m_titles);
    m_header->setDefaultAlignment(Qt::AlignCenter);
    m_header->setSectionResizeMode(QHeaderView::Fixed);
    m_header->setMinimumSectionSize(0);
    setViewportMargins(0, m_header->sizeHint().height(), 0, 0);

    auto* sheet = new QWidget;
    m_rows = new QGridLayout(sheet);
    m_rows->setContentsMargins(0, TopMargin, 0, 0);
    m_rows->setSpacing(0);
    m_rows->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(sheet);
}

void CRowDialogForm::PlaceRow(QWidget* row, int item)
{
    m_rows->addWidget(row, item, 0);
    row->show();
}

void CRowDialogForm::LayOutRows()
{
    m_rows->activate();
    updateGeometry();
}

void CRowDialogForm::PositionHeader()
{
    m_header->setGeometry(0, 0, width(), viewportMargins().top());
    m_header->setOffset(horizontalScrollBar()->value());
}

QSize CRowDialogForm::minimumSizeHint() const
{
    const QSize allRows = m_rows->sizeHint().grownBy(viewportMargins()) + Slack;
    return allRows.boundedTo(screen()->availableSize() * LargestShareOfScreen);
}

void CRowDialogForm::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    PositionHeader();
}

void CRowDialogForm::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    PositionHeader();
}
