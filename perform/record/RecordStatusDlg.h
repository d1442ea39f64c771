#pragma once

#include "controls/dialogs/ToolDlg.h"
#include "core/util/Benchmark.h"
#include "core/util/MovingAverage.h"
#include "core/util/WndTimer.h"
#include "docview/document/RecordInfo.h"
#include "perform/record/RecordProgress.h"

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

/// The "Record Status" window, which follows a recording once a second and keeps its last figures. UI thread
/// only.
class CRecordStatusDlg : public CToolDlg {
    Q_OBJECT

public:
    explicit CRecordStatusDlg(QWidget* parent = nullptr);

    /// `getProgress` is called until Stop has returned.
    void Start(const CRecordInfo& info, std::function<RecordProgress()> getProgress);
    void Stop();
    void UpdateStats();

signals:
    void AbortClicked();
    void ProgressChanged(int percent);

private:
    void UpdateDisplay(const RecordProgress& progress);

    QLabel* m_duration;
    QLabel* m_recorded;
    QLabel* m_elapsed;
    QLabel* m_renderTime;
    QLabel* m_remaining;
    QLabel* m_frameRate;
    QLabel* m_percent;
    QProgressBar* m_bar;
    QPushButton* m_abort;

    CRecordInfo m_info;
    std::function<RecordProgress()> m_getProgress;
    CWndTimer m_timer;
    CBenchmark m_clock;
    CMovingAverage m_average;  ///< Frames per second.
    int m_lastWrittenFrame = 0;
};
