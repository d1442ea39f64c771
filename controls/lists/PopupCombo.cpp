/*
 * Opens its list once it is shown and turns each way of leaving it into Ended: a pick commits, Tab
 * or Shift+Tab takes the highlighted entry and moves on, and closing without a pick cancels.
 */
#include "controls/lists/PopupCombo.h"

#include <QAbstractItemView>
#include <QTimer>

CPopupCombo::CPopupCombo(QWidget* owner)
    : QComboBox(owner)
{
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this] { emit Ended(PopupEnd::Commit); });
}

void CPopupCombo::SetChoices(const QStringList& choices, const QString& text)
{
    addItems(choices);
    m_startIndex = text.isEmpty() ? -1 : findText(text, Qt::MatchStartsWith);
    setCurrentIndex(m_startIndex);
}

bool CPopupCombo::IsModified() const
{
    return currentIndex() >= 0 && currentIndex() != m_startIndex;
}

void CPopupCombo::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    // Put off until OpenEditor() is through; the editor may be hidden again by then.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            showPopup();
    });
}

bool CPopupCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        // The list closes before it tells of a pick, so wait and see whether there was one.
        QTimer::singleShot(0, this, [this] { emit Ended(PopupEnd::Cancel); });
    } else if (event->type() == QEvent::KeyPress) {
        if (const auto tab = PopupEndOfTab(*static_cast<QKeyEvent*>(event))) {
            if (view()->selectionModel()->hasSelection())
                setCurrentIndex(view()->currentIndex().row());
            hidePopup();
            // The grid disconnects on this signal, so the Cancel that hiding the list has queued
            // no longer reaches it.
            emit Ended(*tab);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
