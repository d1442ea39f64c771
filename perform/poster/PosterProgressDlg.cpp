#include "perform/poster/PosterProgressDlg.h"

#include "controls/dialogs/ButtonBoxTabs.h"
#include "core/util/Duration.h"
#include "docview/view/dialogs/FormDialog.h"
#include "net/engine/ServerList.h"
#include "perform/poster/PosterExport.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace {

constexpr int TickMs = 1000;
constexpr int AveragedTicks = 10;

}  // namespace

CPosterProgressDlg::CPosterProgressDlg(CServerList& servers, const COptionsInfo& options, QWidget* parent)
    : QDialog(parent)
    , m_servers(servers)
    , m_options(options)
    , m_percent(new QLabel)
    , m_bar(new QProgressBar)
    , m_secondsPerRow(AveragedTicks)
{
    setObjectName("PosterProgressDlg");
    setWindowTitle(tr("Poster Progress"));
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    const auto addField = [&](const char* name, const QString& label) {
        return AddFormReadout(*form, name, label, "000000 x 000000 (00x)");
    };
    m_fileName = addField("Filename", tr("Filename:"));
    m_imageSize = addField("ImageSize", tr("Image size:"));
    m_rowsDone = addField("RowsDone", tr("Rows done:"));
    m_elapsed = addField("Elapsed", tr("Elapsed time:"));
    m_remaining = addField("Remaining", tr("Remaining time:"));
    m_pixelRate = addField("PixelRate", tr("Pixels per second:"));

    m_bar->setTextVisible(false);
    m_bar->setAccessibleName(tr("Progress"));
    m_percent->setObjectName("Percent");
    m_percent->setMinimumWidth(fontMetrics().horizontalAdvance("100%"));
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_bar, 1);
    progress->addWidget(m_percent);
    form->addRow(progress);

    auto* buttons = new QDialogButtonBox;
    m_pause = buttons->addButton(tr("Pause"), QDialogButtonBox::AcceptRole);
    m_pause->setObjectName("Pause");
    m_pause->setDefault(true);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    TabThroughAllButtons(*buttons);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPosterProgressDlg::OnPause);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPosterProgressDlg::ConfirmAbort);
    m_timer.Create(TickMs, false, [this] { UpdateStats(); });
}

void CPosterProgressDlg::Start(const PosterOrder& order, EndHandler onEnd)
{
    try {
        if (IsRunning())
            throw CException(tr("Another poster is in progress."));
        m_servers.GetStats().ResetStats();
        m_export = new CPosterExport(order, m_servers, m_options);
    } catch (const CException& error) {
        return Report({RecordOutcome::Status::Error, error.GetErrorMessage()}, onEnd);
    }
    m_export->setParent(this);
    m_onEnd = std::move(onEnd);
    connect(m_export, &CPosterExport::Ended, this, &CPosterProgressDlg::Stop);
    connect(m_export, &CPosterExport::Rendered, this, [this] {
        UpdateStats();
        // The bitmap is written now, and can be neither stopped nor paused.
        m_cancel->setEnabled(false);
        m_pause->setEnabled(false);
        repaint();
    });
    ShowOrder(m_export->GetOrder());
    m_cancel->setEnabled(true);
    m_pause->setEnabled(true);
    emit RunningChanged(true);
    show();
    m_pause->setFocus();  // Not the button that ended the last one, which Enter would press.
}

void CPosterProgressDlg::ShowOrder(const PosterOrder& order)
{
    const CSnapshot& snapshot = order.snapshot;
    m_fileName->setText(QFileInfo(order.path).fileName());
    m_imageSize->setText(
        FormatText("%d x %d (%dx)", snapshot.imgSize.width(), snapshot.imgSize.height(), snapshot.antialias));
    m_remaining->clear();
    m_pixelRate->clear();
    m_bar->setRange(0, order.GetSampleSize().height());

    m_clock.Reset();
    m_secondsPerRow.Reset();
    m_lastElapsed = 0;
    m_lastRows = m_export->GetRowsDone();  // The rows from before a pause took none of this time.
    m_timer.Run(true);
    UpdateStats();
}

void CPosterProgressDlg::UpdateStats()
{
    const double elapsed = m_clock.Elapsed();
    const int done = m_export->GetRowsDone();
    const int total = m_bar->maximum();
    const int percent = RoundToCount(done * 100.0 / total);
    m_elapsed->setText(FormatDuration(elapsed));
    m_rowsDone->setText(FormatText("%d (%d)", done, total));
    m_bar->setValue(done);
    m_percent->setText(FormatText("%d%%", percent));
    emit ProgressChanged(percent);
    if (done == m_lastRows)
        return;

    m_secondsPerRow.Add(
        float((elapsed - std::exchange(m_lastElapsed, elapsed)) / (done - std::exchange(m_lastRows, done))));
    const double average = m_secondsPerRow.Average();
    const CSnapshot& snapshot = m_export->GetOrder().snapshot;
    m_remaining->setText(FormatDuration((total - done) * average));
    m_pixelRate->setText(FormatText("%g", snapshot.imgSize.width() / (average * snapshot.antialias)));
}

bool CPosterProgressDlg::Confirm(const QString& question)
{
    // The export goes on behind the box. The answer is not meant for the next job's.
    const QPointer<CPosterExport> asked = m_export;
    return AskQuestion(question, Buttons::YesNo, Answer::No) == Answer::Yes && asked && asked == m_export;
}

void CPosterProgressDlg::OnPause()
{
    if (Confirm(tr("Pause poster export?")) && ReportErrors([this] { m_export->Pause(); }))
        Abort();
}

bool CPosterProgressDlg::ConfirmAbort()
{
    if (IsRunning() && Confirm(tr("Abort poster?")))
        Abort();
    return !IsRunning();
}

void CPosterProgressDlg::Abort()
{
    if (IsRunning())
        Stop({RecordOutcome::Status::Aborted});
}

void CPosterProgressDlg::Stop(const RecordOutcome& outcome)
{
    m_timer.Run(false);
    m_export->Stop();
    // Not at once: this may be its own signal.
    std::exchange(m_export, nullptr)->deleteLater();
    m_servers.GetStats().ResetStats();
    hide();
    emit RunningChanged(false);
    Report(outcome, std::exchange(m_onEnd, nullptr));
}

void CPosterProgressDlg::Report(const RecordOutcome& outcome, const EndHandler& onEnd)
{
    if (onEnd)
        onEnd(outcome);
    else if (outcome.status == RecordOutcome::Status::Error)
        ShowMessage(outcome.errorText);
}
