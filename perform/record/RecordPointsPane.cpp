/*
 * Joins the point list with one set of parameters that holds for the whole movie. SetPoints loads
 * both from a record, taking the parameters from the first point, and GetPoints writes them back
 * into the first point. Insertions, deletions, drags and parameter changes by the user end in the
 * Edited signal, while SetPoints and RemoveAllPoints emit none themselves. UpdateCtrls brings the
 * buttons and coordinate fields into line with the list, and runs on each change of selection.
 */
#include "perform/record/RecordPointsPane.h"

#include "docview/history/SnapshotProperties.h"
#include "docview/view/VelmorinView.h"
#include "perform/record/RecordParamsCtrl.h"
#include "perform/record/RecordPointList.h"
#include "perform/record/SelectImagesDlg.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int CoordDigits = 6;

// The parameters of one snapshot at the place of another.
CSnapshot MoveTo(CSnapshot parameters, const CSnapshot& point)
{
    parameters.center = point.center;
    parameters.zoom = point.zoom;
    parameters.thumbnail = point.thumbnail;
    parameters.thumbRect = point.thumbRect;
    parameters.zoomRect = point.zoomRect;
    parameters.cachedImage.Release();
    parameters.escTimes.Release();
    return parameters;
}

}  // namespace

CRecordPointsPane::CRecordPointsPane(QWidget* parent)
    : QWidget(parent)
    , m_params(new CRecordParamsCtrl)
    , m_list(new CRecordPointList)
    , m_delete(new QPushButton(tr("&Delete")))
{
    m_params->setObjectName("Params");
    m_list->setObjectName("Points");
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    const auto addColumn = [grid](int column, const QString& text, QWidget* widget) {
        auto* label = new QLabel(text);
        label->setBuddy(widget);
        grid->addWidget(label, 0, column);
        grid->addWidget(widget, 1, column);
    };
    addColumn(0, tr("Para&meters:"), m_params);
    addColumn(1, tr("Record &points:"), m_list);
    grid->setColumnStretch(1, 1);
    grid->addLayout(MakeBottomRow(), 2, 0, 1, 2);

    // Inserting, removing and clicking points change the selection, so this one signal keeps the
    // fields and buttons current in most cases. Where the selection may stay the same, UpdateCtrls
    // is called directly.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CRecordPointsPane::UpdateCtrls);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CRecordPointsPane::OnContextMenu);
    connect(m_list, &CRecordPointList::PointsMoved, this, &CRecordPointsPane::Edited);
    connect(m_params, &CRecordParamsCtrl::Edited, this, &CRecordPointsPane::Edited);
    AddCommands();
    UpdateCtrls();
}

QLayout* CRecordPointsPane::MakeBottomRow()
{
    auto* row = new QHBoxLayout;
    const char* const names[] = {"X", "Y", "Z"};
    for (size_t axis = 0; axis < m_coords.size(); ++axis) {
        QLineEdit* field = m_coords[axis] = new QLineEdit;
        field->setObjectName(names[axis]);
        field->setReadOnly(true);
        auto* label = new QLabel(tr("%1:").arg(names[axis]));
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field);
    }
    auto* insert = new QPushButton(tr("&Insert"));
    insert->setObjectName("Insert");
    m_delete->setObjectName("Delete");
    row->addWidget(insert);
    row->addWidget(m_delete);
    connect(insert, &QPushButton::clicked, this, &CRecordPointsPane::OnInsert);
    connect(m_delete, &QPushButton::clicked, this, &CRecordPointsPane::OnDelete);
    return row;
}

void CRecordPointsPane::AddCommands()
{
    // The item under the pointer only decides whether the command is enabled. Deleting and showing
    // properties work on the whole selection.
    const auto onItem = [this](CCmdUI& ui) { ui.Enable(m_contextItem >= 0); };
    const auto showProperties = [this] {
        const CArrayEx<CSnapshot> points = m_list->GetPoints();
        for (const int index : m_list->GetSelection())
            ShowSnapshotProperties(points[index]);
    };
    m_target.Add(CommandId::RecordPointInsert, [this] { OnInsert(); });
    m_target.Add(
        CommandId::RecordPointDelete, [this] { OnDelete(); }, onItem);
    m_target.Add(CommandId::RecordPointProperties, showProperties, onItem);
    m_target.Add(
        CommandId::EditSelectAll, [this] { m_list->selectAll(); },
        [this](CCmdUI& ui) { ui.Enable(m_list->count() > 0); });
}

void CRecordPointsPane::OnContextMenu(const QPoint& pos)
{
    using enum CommandId;
    // Set before the menu opens, because the commands' state depends on it; -1 stands for a click
    // beside the points.
    m_contextItem = m_list->indexAt(pos).row();
    m_commands.PopupMenu({RecordPointInsert, RecordPointDelete, EditSelectAll, RecordPointProperties},
                         m_list->viewport()->mapToGlobal(pos), this);
}

void CRecordPointsPane::SetPoints(const CArrayEx<CSnapshot>& points, CVelmorinView* view)
{
    m_view = view;
    RemoveAllPoints();
    // The size must be known before the thumbnails are inserted below.
    if (view)
        m_list->SetThumbSize(view->GetThumbSize(), true);
    for (const CSnapshot& point : points)
        m_list->InsertPoint(m_list->count(), point);
    // For an empty record the values stay cleared, as RemoveAllPoints left them.
    if (!points.empty())
        m_params->SetSnapshot(points.front());
    // Each insertion selected its point. This drops that selection but makes the first point
    // current, so that its coordinates are shown.
    m_list->setCurrentRow(0, QItemSelectionModel::Clear);
    m_list->scrollToTop();
    UpdateCtrls();
}

CArrayEx<CSnapshot> CRecordPointsPane::GetPoints() const
{
    CArrayEx<CSnapshot> points = m_list->GetPoints();
    // Only the first point takes on the edited parameters; the others are returned as they were
    // inserted. Its own place and thumbnail are kept.
    if (!points.empty())
        points.front() = MoveTo(m_params->GetSnapshot(), points.front());
    return points;
}

void CRecordPointsPane::InsertPoints(const std::vector<CSnapshot>& points, int index)
{
    if (points.empty())
        return;
    // A negative index appends, and one beyond the end is cut to the end: 7 in a list of 3 becomes
    // 3.
    const int first = index < 0 ? m_list->count() : std::min(index, m_list->count());
    // The first points to arrive in an empty list bring their parameters along. Later ones leave
    // the present parameters alone unless the user agrees below.
    if (m_list->count() == 0)
        m_params->SetSnapshot(points.front());
    // Afterwards just the new points are selected, since InsertPoint only adds to the selection.
    m_list->clearSelection();
    int next = first;
    for (const CSnapshot& point : points)
        m_list->InsertPoint(next++, point);

    // The current parameters are put at each new point's place before comparing, so that a mere
    // difference in place or thumbnail raises no question.
    const auto differing = std::ranges::find_if(
        points, [this](const CSnapshot& point) { return point != MoveTo(m_params->GetSnapshot(), point); });
    if (differing != points.end()) {
        // Brings the first differing point into view while the question is open. If it is the
        // third of those inserted at row 4, that is row 4 + 2 = 6.
        m_list->scrollToItem(m_list->item(first + static_cast<int>(differing - points.begin())));
        if (AskQuestion(tr("Items have different parameters and/or palettes.\n"
                           "Use newest item's parameters and palette?"),
                        Buttons::YesNo) == Answer::Yes)
            m_params->SetSnapshot(points.back());
    }
    // Back to the start of the inserted points, as the question may have scrolled away from it.
    m_list->scrollToItem(m_list->item(first));
    emit Edited();
}

void CRecordPointsPane::RemoveAllPoints()
{
    m_list->RemoveAll();
    m_params->ClearValues();
    UpdateCtrls();
}

// Returns false if an editor is still open after the attempt, in which case the parameters may not
// hold what the user typed.
bool CRecordPointsPane::CommitEdit()
{
    m_params->EndEdit(PopupEnd::Commit);
    return !m_params->GetEditor();
}

void CRecordPointsPane::OnInsert()
{
    // The points on offer come from the view's history.
    if (!m_view)
        return;
    std::vector<CSnapshot> history;
    for (const CHistoryItem& item : m_view->GetHistory().GetItems())
        history.push_back(*item.snapshot);
    CSelectImagesDlg dialog(history, m_view->GetThumbSize(), tr("Select Record Points"), "RecInsSnapsDlg",
                            this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    std::vector<CSnapshot> chosen;
    // The dialog's indexes refer to this copy of the history, so it must keep its order until they
    // are resolved.
    for (const int index : dialog.GetSelection())
        chosen.push_back(history[index]);
    // New points go before the current one, or to the end (-1) when nothing is selected.
    InsertPoints(chosen, m_list->GetSelection().empty() ? -1 : m_list->currentRow());
}

void CRecordPointsPane::OnDelete()
{
    m_list->RemoveSelected();
    // Parameters without a point would have no place to be stored in, and the next insertion into
    // the empty list sets them anew.
    if (m_list->count() == 0)
        m_params->ClearValues();
    UpdateCtrls();
    emit Edited();
}

void CRecordPointsPane::UpdateCtrls()
{
    m_params->setEnabled(m_list->count() > 0);
    m_delete->setEnabled(!m_list->GetSelection().empty());

    // Null when no point is current, which empties all three fields.
    const CSnapshot* shown = m_list->GetCurrentPoint();
    m_coords[0]->setText(shown ? shown->center.x.ToString(CoordDigits) : QString());
    m_coords[1]->setText(shown ? shown->center.y.ToString(CoordDigits) : QString());
    m_coords[2]->setText(shown ? shown->zoom.ToString(CoordDigits) : QString());
}
