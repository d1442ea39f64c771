/*
 * Shows a row for each parameter in the SnapshotParams table and edits a private snapshot through
 * it. Format fills the cells from m_snapshot; in the other direction, AcceptCellText validates the
 * typed text, sets the value in m_snapshot and notes the row. OnBeginEdit empties that list, so a
 * derived class can tell from GetEditedRows what the current pass has changed.
 */
#include "docview/bars/ParamsCtrl.h"

#include "controls/dialogs/FieldValidation.h"

#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int MinNameWidth = 80;
constexpr int MinValueWidth = 60;
constexpr int ComboArrowWidth = 36;

}  // namespace

CParamsCtrl::CParamsCtrl(QWidget* parent)
    : CGridCtrl(parent)
{
    InitControl();
}

void CParamsCtrl::InitControl()
{
    setObjectName("Parameters");
    setAccessibleName(tr("Parameters"));
    setColumnCount(ColumnCount);
    setRowCount(ParamRowCount);
    setHorizontalHeaderLabels({tr("Parameter"), tr("Value")});
    int valueWidth = MinValueWidth;
    for (int row = 0; row < ParamRowCount; ++row) {
        SetItemText(row, NameColumn, SnapshotParams()[row].name);
        for (const QString& choice : SnapshotParams()[row].choices)
            valueWidth = std::max(valueWidth, fontMetrics().horizontalAdvance(choice) + ComboArrowWidth);
    }
    setColumnWidth(NameColumn, std::max(MinNameWidth, sizeHintForColumn(NameColumn)));
    setColumnWidth(ValueColumn, valueWidth);
    // Measured before the last section is stretched; afterwards the length would follow the
    // widget's own width, and so would sizeHint.
    m_naturalWidth = horizontalHeader()->length();
    horizontalHeader()->setStretchLastSection(true);
}

QSize CParamsCtrl::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {m_naturalWidth + frame,
            horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame};
}

void CParamsCtrl::SetSnapshot(const CSnapshot& snapshot)
{
    DropEdit();
    m_snapshot = snapshot;
    m_snapshot.cachedImage.Release();
    m_snapshot.escTimes.Release();
    UpdateValues();
}

void CParamsCtrl::ClearValues()
{
    DropEdit();
    m_snapshot.Reset();
    for (int row = 0; row < ParamRowCount; ++row)
        SetItemText(row, ValueColumn, {});
}

bool CParamsCtrl::HasValue(int row) const
{
    return !GetItemText(row, ValueColumn).isEmpty();
}

void CParamsCtrl::UpdateValues()
{
    for (int row = 0; row < ParamRowCount; ++row)
        SetItemText(row, ValueColumn, SnapshotParams()[row].Format(m_snapshot));
}

void CParamsCtrl::DropEdit()
{
    // Emptied before the edit ends, so that an OnEndEdit that applies the listed rows finds none.
    m_editedRows.clear();
    EndEdit(PopupEnd::Cancel);
}

void CParamsCtrl::OnBeginEdit()
{
    m_editedRows.clear();
}

bool CParamsCtrl::AcceptCellText(int row, int column, const QString& text)
{
    // An emptied cell is accepted but not listed as edited, and m_snapshot keeps its former value,
    // so HasValue is what tells the two apart.
    if (m_allowEmpty && text.trimmed().isEmpty()) {
        SetItemText(row, column, {});
        return true;
    }
    const SnapshotParam& param = SnapshotParams()[row];
    // A refused text leaves both the snapshot and the list of rows as they were.
    const std::optional<double> value = Validate(param, text);
    if (!value)
        return false;
    param.set(m_snapshot, *value);
    m_editedRows.push_back(row);
    return true;
}

std::optional<double> CParamsCtrl::Validate(const SnapshotParam& param, const QString& text)
{
    if (param.kind == SnapshotParam::Kind::Integer)
        return ValidateInt(text, int(param.limits.min), int(param.limits.max));
    if (param.kind == SnapshotParam::Kind::Real)
        return ValidateReal(text, param.limits.min, param.limits.max);
    // The value of a choice is its index in the table's own order.
    if (param.choices.contains(text))
        return param.choices.indexOf(text);
    return std::nullopt;
}

QStringList CParamsCtrl::GetCellChoices(int row) const
{
    QStringList choices = SnapshotParams()[row].choices;
    // Sorts a copy, and Validate looks the text up in the table: if that holds B, A, the cell
    // offers A, B, and picking B still gives 0.
    if (row == FracTypeRow)
        choices.sort(Qt::CaseInsensitive);
    // Without it, a choice once made could not be taken back.
    if (m_allowEmpty && !choices.isEmpty())
        choices.prepend(QString());
    return choices;
}
