#pragma once

#include "controls/dialogs/ToolDlg.h"
#include "docview/document/RecordInfo.h"
#include "docview/history/RecordList.h"
#include "perform/record/RecordDuration.h"

class CNumEdit;
class CRecorder;
class CRecordPointsPane;
class CVelmorinView;
class QCheckBox;
class QLineEdit;
class QRadioButton;

/// The "Record" window, in which the user prepares a movie for the active view. Each view keeps its own
/// settings. UI thread only.
class CRecordDlg : public CToolDlg, public IRecordList {
    Q_OBJECT

public:
    CRecordDlg(CRecorder& recorder, QWidget* parent);
    ~CRecordDlg() override;

    /// Leaves the settings with the old view, which must still be there, and takes those of the new one.
    void SetView(CVelmorinView* view);
    /// A record without frames gets the duration and the frame rate of the last movie.
    void SetInfo(CRecordInfo info);
    CRecordInfo GetInfo();
    /// Without a view the controls stay disabled.
    void EnableCtrls(bool enable);

    void setVisible(bool visible) override;

    const QWidget& GetDropWindow() const override { return *this; }
    int GetDropIndex(QPoint globalPos) const override;
    void ShowDropHighlight(QPoint globalPos) override;
    void ClearDropHighlight() override;
    void ShowAndFocus() override { Activate(); }
    bool HasPoints() const override;
    void InsertPoints(const std::vector<CSnapshot>& points, int index) override;
    void ReplacePoints(const std::vector<CSnapshot>& points) override;

private:
    QWidget* MakeDurationGroup();
    QWidget* MakeRangeGroup();
    QWidget* MakeOptionsGroup();
    void StoreInfo();
    void UpdateCtrls(const CRecordInfo& info);
    void UpdateDuration();
    bool Validate(const CRecordInfo& info);
    void OnStart();
    /// The settings are saved with the project, and so they are one of its changes.
    void OnEdited();

    CRecorder& m_recorder;
    CVelmorinView* m_view = nullptr;
    CRecordDuration m_duration;
    CRecordInfo m_remembered;  ///< Of it only the duration, the frame count and the frame rate.
    bool m_enabled = true;
    bool m_shownBefore = false;

    QWidget* m_body;
    CRecordPointsPane* m_points;
    QLineEdit* m_durationEdit;
    QRadioButton* m_unitTime;
    QRadioButton* m_unitFrames;
    CNumEdit* m_frameRate;
    QRadioButton* m_rangeAll;
    QRadioButton* m_rangePart;
    CNumEdit* m_rangeStart;
    CNumEdit* m_rangeEnd;
    QCheckBox* m_cycleColors;
    CNumEdit* m_cycleRate;
    QCheckBox* m_toBitmaps;
    QCheckBox* m_queueJob;
    QPushButton* m_start;
};
