/*
 * Runs in-place editing of a table with one editor at a time. BeginEdit() starts a pass,
 * EditCell() makes a cell current and OpenEditor() lays an edit box or a drop-down list over it.
 * The editor's Ended signal, or a press seen by the application-wide event filter, leads to
 * EndEdit(), which closes the editor, stores the text and asks the hook. It then reopens the
 * editor on a refusal, goes on to another row, or ends the pass. m_editor is null whenever no
 * editor is open.
 */
#include "controls/lists/GridCtrl.h"

#include "controls/command/KeyRouting.h"
#include "controls/lists/PopupCombo.h"
#include "controls/lists/PopupEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

constexpr int FirstEditableColumn = 1;
constexpr int RowPadding = 6;

}  // namespace

CGridCtrl::CGridCtrl(QWidget* parent)
    : QTableWidget(parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
}

CGridCtrl::~CGridCtrl()
{
    // Done while this object is still whole, so that no Ended from the editor can reach it half
    // destroyed.
    if (m_editor)
        CloseEditor();
}

QString CGridCtrl::GetItemText(int row, int column) const
{
    return model()->index(row, column).data().toString();
}

void CGridCtrl::SetItemText(int row, int column, const QString& text)
{
    model()->setData(model()->index(row, column), text);
}

void CGridCtrl::BeginEdit(int row, int column)
{
    EndEdit(PopupEnd::Commit);
    if (m_editor)
        return;  // That text was refused, and must be put right first.
    m_modified = false;
    m_column = column;
    OnBeginEdit();
    EditCell(row);
}

void CGridCtrl::EndEdit(PopupEnd how)
{
    if (!m_editor)
        return;
    // Closed before a hook runs, so a focus change during a message finds no editor to end.
    const std::optional<QString> text = CloseEditor();
    if (text && how != PopupEnd::Cancel) {
        SetItemText(m_row, m_column, *text);
        const QPointer alive(this);  // A refusal shows a message, during which anything can happen.
        const bool accepted = AcceptCellText(m_row, m_column, *text);
        if (!alive)
            return;
        if (!accepted) {
            // The refused text stays in the cell, from where OpenEditor() reads it back.
            m_refusedText = *text;
            OpenEditor();
            return;
        }
        m_modified = true;
    } else if (m_refusedText == GetItemText(m_row, m_column)) {
        // After a refusal the reopened editor may be cancelled or left unchanged. The cell then
        // still holds the refused text and gets back the one from before the edit. Without a
        // refusal m_refusedText is empty and equals no text, not even an empty one.
        SetItemText(m_row, m_column, m_startText);
    }

    if (how == PopupEnd::NextRow || how == PopupEnd::PreviousRow)
        EditCell((m_row + (how == PopupEnd::NextRow ? 1 : rowCount() - 1)) % rowCount());
    else
        OnEndEdit(m_modified);
}

bool CGridCtrl::AcceptCellText(int, int, const QString&)
{
    return true;
}

void CGridCtrl::OnEndEdit(bool) {}

QStringList CGridCtrl::GetCellChoices(int) const
{
    return {};
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    // Outside the cells the index is invalid and its column is -1, so the press goes to the base
    // class.
    const QModelIndex cell = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && cell.column() >= FirstEditableColumn)
        BeginEdit(cell.row(), cell.column());
    else
        QTableWidget::mousePressEvent(event);
}

// The press that opened the editor still holds the mouse: dragging on would select other rows beneath it.
void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_editor || event->buttons() == Qt::NoButton)
        QTableWidget::mouseMoveEvent(event);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && currentRow() >= 0)
        BeginEdit(currentRow(), std::max(currentColumn(), FirstEditableColumn));
    else
        QTableWidget::keyPressEvent(event);
}

void CGridCtrl::updateEditorGeometries()
{
    QTableWidget::updateEditorGeometries();
    // The view does not know this editor as one of its own, so it must be moved along here.
    if (m_editor)
        m_editor->setGeometry(visualRect(model()->index(m_row, m_column)));
}

// A press anywhere else in the program commits first, and then does what it always does.
bool CGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_editor || event->type() != QEvent::MouseButtonPress || QApplication::activePopupWidget())
        return false;
    const QPoint point = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (m_editor->rect().contains(m_editor->mapFromGlobal(point)))
        return false;
    const QPointer alive(this);
    const QPointer target(watched);
    EndEdit(PopupEnd::Commit);
    // True swallows the press. It must not go on when either object was deleted meanwhile, or when
    // a refusal has reopened the editor.
    return !alive || !target || m_editor;
}

void CGridCtrl::EditCell(int row)
{
    m_row = row;
    m_startText = GetItemText(m_row, m_column);
    m_refusedText.reset();
    setCurrentCell(m_row, m_column);
    scrollTo(model()->index(m_row, m_column));
    OpenEditor();
}

void CGridCtrl::OpenEditor()
{
    const QString text = GetItemText(m_row, m_column);
    const QStringList choices = GetCellChoices(m_row);
    if (choices.isEmpty()) {
        auto* edit = new CPopupEdit(viewport(), text);
        connect(edit, &CPopupEdit::Ended, this, &CGridCtrl::EndEdit);
        m_editor = edit;
    } else {
        auto* combo = new CPopupCombo(viewport());
        combo->SetChoices(choices, text);
        connect(combo, &CPopupCombo::Ended, this, &CGridCtrl::EndEdit);
        m_editor = combo;
    }
    m_editor->setAccessibleName(GetItemText(m_row, 0));
    m_editor->setAttribute(Qt::WA_NoMousePropagation);
    SetKeyRouting(*m_editor, KeyRouting::None);
    // m_editor is set by now, so this puts the editor over its cell before it is shown.
    updateEditorGeometries();
    m_editor->show();
    m_editor->setFocus();
    qApp->installEventFilter(this);
}

/// Returns the editor's text when the user changed it.
std::optional<QString> CGridCtrl::CloseEditor()
{
    // Cleared and disconnected before the editor is hidden, because losing the focus makes a
    // CPopupEdit emit Ended again.
    QWidget* editor = std::exchange(m_editor, nullptr);
    qApp->removeEventFilter(this);
    editor->disconnect(this);
    if (editor == window()->focusWidget())
        setFocus();
    editor->hide();
    // The call may come from the editor's own signal, so deletion waits until that has returned.
    // The text can still be read below.
    editor->deleteLater();

    if (const auto* edit = qobject_cast<CPopupEdit*>(editor); edit && edit->isModified())
        return edit->text();
    if (const auto* combo = qobject_cast<CPopupCombo*>(editor); combo && combo->IsModified())
        return combo->currentText();
    return {};
}
