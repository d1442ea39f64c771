#pragma once

#include "core/util/Benchmark.h"
#include "core/util/MovingAverage.h"
#include "core/util/WndTimer.h"
#include "perform/record/MovieJob.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class CPosterExport;
class CServerList;
class QLabel;
class QProgressBar;
class QPushButton;
struct COptionsInfo;
struct PosterOrder;

/// Runs poster exports, one at a time, and shows their progress; it is hidden in between. UI thread only.
class CPosterProgressDlg : public QDialog {
    Q_OBJECT

public:
    using EndHandler = std::function<void(const RecordOutcome&)>;

    /// The servers and the options must outlive it.
    CPosterProgressDlg(CServerList& servers, const COptionsInfo& options, QWidget* parent);

    /// With `onEnd`, that is told once how the export ended, from within this call if it can't start, and no
    /// error is shown in a box.
    void Start(const PosterOrder& order, EndHandler onEnd = {});
    bool IsRunning() const { return !m_export.isNull(); }
    void Abort();
    /// True when no export runs, or the user has agreed to abort it.
    bool ConfirmAbort();

    void reject() override { ConfirmAbort(); }

signals:
    void RunningChanged(bool running);
    void ProgressChanged(int percent);

private:
    void ShowOrder(const PosterOrder& order);
    void UpdateStats();
    void OnPause();
    bool Confirm(const QString& question);
    void Stop(const RecordOutcome& outcome);
    static void Report(const RecordOutcome& outcome, const EndHandler& onEnd);

    CServerList& m_servers;
    const COptionsInfo& m_options;
    QPointer<CPosterExport> m_export;
    EndHandler m_onEnd;

    QLabel* m_fileName;
    QLabel* m_imageSize;
    QLabel* m_rowsDone;
    QLabel* m_elapsed;
    QLabel* m_remaining;
    QLabel* m_pixelRate;
    QLabel* m_percent;
    QProgressBar* m_bar;
    QPushButton* m_pause;
    QPushButton* m_cancel;

    CWndTimer m_timer;
    CBenchmark m_clock;
    CMovingAverage m_secondsPerRow;
    int m_lastRows = 0;
    double m_lastElapsed = 0;
};
