#pragma once

#include "perform/record/RecordDlg.h"
#include "perform/record/Recorder.h"
#include "perform/record/RecorderHost.h"

class CFrameServices;

/// Puts the recorder, its two windows and its commands in the main window. UI thread only.
class CRecordFeature : public QObject, private IRecorderHost {
public:
    explicit CRecordFeature(CFrameServices& services);

    CRecorder& GetRecorder() { return m_recorder; }

private:
    CVelmorinView* OpenScratchView() override;
    void CloseScratchView(CVelmorinView& view) override;
    void SetRecordingMode(bool on) override;

    void AddCommands();

    CFrameServices& m_services;
    CRecorder m_recorder;
    CRecordDlg m_recordDlg;
};
