/*
 * Shows a bar, a percentage and a Cancel button while a loop runs on the UI thread. The caller
 * sets the range, shows the dialog with Create and then calls SetPos again and again. Each SetPos
 * also handles waiting events, without which the window would not repaint and a click on Cancel
 * would not arrive. Cancelling hides the dialog and sets a flag, so the loop has to ask IsCanceled
 * and stop by itself.
 */
#include "controls/dialogs/ProgressDlg.h"

#include "controls/dialogs/DialogOwner.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BarSteps = 1000;  // The range itself may not fit an int.
constexpr int BarWidthInCharacters = 45;

}  // namespace

CProgressDlg::CProgressDlg(QWidget* parent)
    : QDialog(parent)
    , m_bar(new QProgressBar)
    , m_percent(new QLabel)
    , m_cancel(new QPushButton(tr("Cancel")))
{
    setObjectName(u"ProgressDlg"_qs);
    setWindowTitle(tr("Progress"));
    setWindowModality(Qt::ApplicationModal);

    m_bar->setObjectName(u"Progress"_qs);
    m_bar->setAccessibleName(tr("Progress"));
    m_bar->setRange(0, BarSteps);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(fontMetrics().averageCharWidth() * BarWidthInCharacters);
    m_percent->setObjectName(u"Percent"_qs);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the widest text, so that the row does not shift as the number gains digits.
    m_percent->setMinimumWidth(fontMetrics().horizontalAdvance(u"100%"_qs));
    m_cancel->setObjectName(u"Cancel"_qs);
    connect(m_cancel, &QPushButton::clicked, this, &CProgressDlg::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(m_bar, 1);
    row->addWidget(m_percent);
    auto* column = new QVBoxLayout(this);
    // The dialog then follows its contents when the warning, the percentage or the button comes or
    // goes.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(row);
    column->addWidget(m_cancel, 0, Qt::AlignRight);
    ShowPercent(false);
}

void CProgressDlg::SetWarning(const QString& text)
{
    auto* icon = new QLabel;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap({size, size}, devicePixelRatio()));
    auto* label = new QLabel(text);
    label->setObjectName(u"Warning"_qs);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(label, 1);
    // The cast holds because the constructor installs a QVBoxLayout. A second call puts its
    // warning above the first.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
}

void CProgressDlg::ShowPercent(bool show)
{
    m_percent->setVisible(show);
}

void CProgressDlg::AllowCancel(bool allow)
{
    m_cancel->setVisible(allow);
}

void CProgressDlg::Create()
{
    // Kept above the owner without becoming its child, as this object usually lives on the stack.
    if (QWidget* owner = parentWidget() ? nullptr : FindDialogOwner()) {
        // Settles the size first, as the centring below uses rect().
        adjustSize();
        move(owner->geometry().center() - rect().center());
        // Forces the native window into being; until then windowHandle() is null.
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    show();
}

void CProgressDlg::SetRange(qint64 lower, qint64 upper)
{
    m_lower = lower;
    m_upper = upper;
}

void CProgressDlg::SetPos(qint64 pos)
{
    // An empty range would divide by zero, so the bar stays as it is, but events are still
    // handled.
    if (m_upper != m_lower) {
        // With a range of 200 to 1000, position 400 gives 0.25, so the bar stands at 250 of 1000
        // and the text says 25%. Positions outside the range are clamped to its ends.
        const double done =
            std::clamp(static_cast<double>(pos - m_lower) / static_cast<double>(m_upper - m_lower), 0.0, 1.0);
        m_bar->setValue(static_cast<int>(std::lround(done * BarSteps)));
        m_percent->setText(tr("%1%").arg(std::lround(done * 100)));
    }
    PumpMessages();
}

void CProgressDlg::PumpMessages(int waitMilliseconds)
{
    // The timer's own event ends the wait when nothing else arrives in time.
    QTimer limit;
    if (waitMilliseconds > 0)
        limit.start(waitMilliseconds);
    QCoreApplication::processEvents(limit.isActive() ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void CProgressDlg::reject()
{
    // Esc and the close box come here too. isHidden() is true only for a button that was hidden
    // itself, while isVisible() would also depend on the dialog being shown.
    if (m_cancel->isHidden())
        return;
    m_canceled = true;
    QDialog::reject();
}
