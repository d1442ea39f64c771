#include "controls/rows/RowDialog.h"

#include "controls/rows/RowDialogForm.h"
#include "controls/rows/RowDialogRow.h"

#include <QBoxLayout>
#include <QHeaderView>

#include <algorithm>
#include <utility>

bool CRowDialog::SetColumns(std::vector<COLINFO> columns)
{
    if (columns.empty() || !m_columns.empty())
        return false;
    m_columns = std::move(columns);
    return true;
}

bool CRowDialog::CreateRows(int count)
{
    if (count <= 0 || m_columns.empty() || m_form)
        return false;
    QStringList titles;
    for (const COLINFO& column : m_columns)
        titles.append(column.title);
    m_form = new CRowDialogForm(titles);
    CreateView(m_form);
    if (!SetRowCount(count))
        return false;

    const QList<QWidget*>& controls = m_rows.front()->m_controls;
    const auto first =
        std::ranges::find_if(controls, [](QWidget* c) { return c->focusPolicy() & Qt::TabFocus; });
    if (first != controls.end())
        (*first)->setFocus();
    return true;
}

bool CRowDialog::SetRowCount(int count)
{
    if (count < 0 || !m_form)
        return false;
    DestroyRows();
    for (int index = 0; index < count; index++) {
        int item = index;
        CRowDialogRow* row = CreateRow(index, item);
        if (!row)
            return false;
        m_rows.push_back(row);
        m_form->PlaceRow(row, item);
    }
    AlignControls();
    m_form->LayOutRows();
    PositionHeader();
    return true;
}

void CRowDialog::DestroyRows()
{
    // A row that loses the focus commits its edit, and the owner may then look at any row.
    if (m_form && m_form->isAncestorOf(focusWidget()))
        setFocus();
    qDeleteAll(std::exchange(m_rows, {}));
}

void CRowDialog::AlignControls()
{
    std::vector<int> widths;
    for (const CRowDialogRow* row : m_rows) {
        widths.resize(std::max<size_t>(widths.size(), row->m_controls.size()));
        for (int place = 0; const QWidget* control : row->m_controls) {
            const auto column = std::ranges::find(m_columns, control->objectName(), &COLINFO::controlName);
            const int title =
                column == m_columns.end() ? 0 : m_form->Header().sectionSizeHint(column - m_columns.begin());
            widths[place] = std::max({widths[place], control->sizeHint().width(), title});
            place++;
        }
    }
    for (const CRowDialogRow* row : m_rows) {
        for (int place = 0; QWidget * control : row->m_controls)
            control->setFixedWidth(widths[place++]);
        row->m_layout->activate();
    }
}

void CRowDialog::PositionHeader()
{
    if (m_rows.empty())
        return;
    const CRowDialogRow& row = *m_rows.front();
    row.m_layout->setGeometry(row.rect());  // A row that is not on the screen yet has not been told its size.
    const int halfGap = row.m_layout->spacing() / 2;
    int left = 0;
    for (size_t next = 1; next <= m_columns.size(); next++) {
        const auto* control =
            next < m_columns.size() ? row.findChild<QWidget*>(m_columns[next].controlName) : nullptr;
        const int right = control ? control->mapTo(&row, QPoint()).x() - halfGap : row.width();
        m_form->Header().resizeSection(int(next) - 1, right - left);
        left = right;
    }
    m_form->PositionHeader();
}
