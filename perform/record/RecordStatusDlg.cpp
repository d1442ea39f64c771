/*
 * Shows the figures of a running recording and refreshes them from a timer. Start stores the
 * recording's info and a callback that delivers the progress, and resets the average and the
 * clock. Each tick runs UpdateStats, which asks the callback and goes on to UpdateDisplay when the
 * written frame has changed. Stop takes a last reading before it drops the callback. The Abort
 * button just emits a signal; ending the recording is up to whoever is connected.
 */
#include "perform/record/RecordStatusDlg.h"

#include "core/util/Duration.h"
#include "docview/view/dialogs/FormDialog.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int TickMs = 1000;
// Samples in the moving average of the frame rate. A tick without a new frame adds none, so with
// slow frames the samples span more than ten seconds.
constexpr int AveragedTicks = 10;

QString FormatLength(double seconds, int frames)
{
    return QString("%1 (%2)").arg(FormatDuration(seconds)).arg(frames);
}

}  // namespace

CRecordStatusDlg::CRecordStatusDlg(QWidget* parent)
    : CToolDlg("RecordStatusDlg", parent)
    , m_percent(new QLabel)
    , m_bar(new QProgressBar)
    , m_abort(new QPushButton(tr("&Abort")))
    , m_average(AveragedTicks)
{
    setWindowTitle(tr("Record Status"));

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    const auto addField = [&](const char* name, const QString& label) {
        return AddFormReadout(*form, name, label, "000:00:00 (00000000)");
    };
    m_duration = addField("Duration", tr("Record duration:"));
    m_recorded = addField("Recorded", tr("Amount recorded:"));
    m_elapsed = addField("Elapsed", tr("Elapsed time:"));
    m_renderTime = addField("RenderTime", tr("Rendering time:"));
    m_remaining = addField("Remaining", tr("Remaining time:"));
    m_frameRate = addField("FrameRate", tr("Average frame rate:"));

    m_bar->setTextVisible(false);
    m_bar->setValue(0);
    m_bar->setAccessibleName(tr("Progress"));
    m_percent->setObjectName("Percent");
    // Room for the widest value, so that the bar keeps its width as the digits grow.
    m_percent->setMinimumWidth(fontMetrics().horizontalAdvance("100%"));
    m_abort->setObjectName("Abort");
    m_abort->setEnabled(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_bar, 1);
    bottom->addWidget(m_percent);
    bottom->addWidget(m_abort);
    form->addRow(bottom);

    connect(m_abort, &QPushButton::clicked, this, &CRecordStatusDlg::AbortClicked);
    m_timer.Create(TickMs, false, [this] { UpdateStats(); });
}

void CRecordStatusDlg::Start(const CRecordInfo& info, std::function<RecordProgress()> getProgress)
{
    m_info = info;
    m_getProgress = std::move(getProgress);
    m_average.Reset();
    m_lastWrittenFrame = 0;
    m_clock.Reset();

    for (QLabel* field : {m_renderTime, m_remaining, m_frameRate, m_percent})
        field->clear();
    m_bar->setValue(0);
    m_duration->setText(FormatLength(info.duration, info.frameCount));
    m_recorded->setText(FormatLength(0, 0));
    m_elapsed->setText(FormatDuration(0));
    m_abort->setEnabled(true);
    m_abort->setFocus();
    m_timer.Run(true);
}

void CRecordStatusDlg::Stop()
{
    // Must come before the callback is cleared, since UpdateStats calls it and an empty
    // std::function throws.
    UpdateStats();
    m_abort->setEnabled(false);
    m_timer.Run(false);
    m_getProgress = {};
}

void CRecordStatusDlg::UpdateStats()
{
    m_elapsed->setText(FormatDuration(m_clock.Elapsed()));
    const RecordProgress progress = m_getProgress();
    // Stores the new value and compares the old one in one step. Without a new frame just the
    // elapsed time moves, and an unchanged rate isn't averaged again.
    if (std::exchange(m_lastWrittenFrame, progress.writtenFrame) == progress.writtenFrame)
        return;
    if (progress.framesPerSecond > 0)
        m_average.Add(static_cast<float>(progress.framesPerSecond));
    UpdateDisplay(progress);
}

void CRecordStatusDlg::UpdateDisplay(const RecordProgress& progress)
{
    const double written = progress.writtenFrame;
    const float rate = m_average.Average();
    m_renderTime->setText(FormatDuration(progress.totalRenderTime));
    // writtenFrame counts from the start of the range: with a range of 100 to 199 and 40 frames
    // written it is 140, so 200 - 140 = 60 frames remain, which is 30 seconds at 2 frames per
    // second. A rate of zero shows a zero time instead of dividing by it.
    m_remaining->setText(FormatDuration(rate > 0 ? (m_info.rangeEnd + 1 - written) / rate : 0));
    m_frameRate->setText(FormatText("%.3f", rate));
    m_recorded->setText(FormatLength(written / m_info.frameRate, progress.writtenFrame));

    const int percent = RoundToCount(written * 100 / m_info.frameCount);
    m_bar->setValue(percent);
    m_percent->setText(QString("%1%").arg(percent));
    emit ProgressChanged(percent);
}
