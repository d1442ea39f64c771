#include "perform/record/RecordDlg.h"

#include "controls/dialogs/ButtonBoxTabs.h"
#include "controls/dialogs/FieldValidation.h"
#include "controls/edits/NumEdit.h"
#include "core/util/Persist.h"
#include "docview/view/VelmorinView.h"
#include "perform/record/RecordPointList.h"
#include "perform/record/RecordPointsPane.h"
#include "perform/record/Recorder.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

using Unit = CRecordDuration::Unit;

constexpr char FrameRateKey[] = "RecFrameRate";
constexpr char DurationKey[] = "RecDuration";
constexpr char FrameCountKey[] = "RecFrameCount";
constexpr char UnitKey[] = "RecDurationUnit";
constexpr char QueueJobKey[] = "RecQueueJob";

constexpr int DefaultFrameRate = 30;
constexpr int DefaultSeconds = 30;
constexpr int FrameRateDecimals = 2;

template <class Widget, class... Arguments>
Widget* MakeNamed(const char* name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

QLayout* SideBySide(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

}  // namespace

CRecordDlg::CRecordDlg(CRecorder& recorder, QWidget* parent)
    : CToolDlg("RecordDlg", parent)
    , m_recorder(recorder)
    , m_body(new QWidget)
    , m_points(new CRecordPointsPane)
    , m_durationEdit(MakeNamed<QLineEdit>("Duration"))
    , m_unitTime(MakeNamed<QRadioButton>("UnitTime", tr("&Time")))
    , m_unitFrames(MakeNamed<QRadioButton>("UnitFrames", tr("&Frames")))
    , m_frameRate(MakeNamed<CNumEdit>("FrameRate"))
    , m_rangeAll(MakeNamed<QRadioButton>("RangeAll", tr("&All")))
    , m_rangePart(MakeNamed<QRadioButton>("RangePart", tr("Range")))
    , m_rangeStart(MakeNamed<CNumEdit>("RangeStart"))
    , m_rangeEnd(MakeNamed<CNumEdit>("RangeEnd"))
    , m_cycleColors(MakeNamed<QCheckBox>("CycleColors", tr("Cycle &colors")))
    , m_cycleRate(MakeNamed<CNumEdit>("CycleRate"))
    , m_toBitmaps(MakeNamed<QCheckBox>("ToBitmaps", tr("Record to &bitmaps")))
    , m_queueJob(MakeNamed<QCheckBox>("QueueJob", tr("&Queue to job control")))
    , m_start(MakeNamed<QPushButton>("Start", tr("&Start")))
{
    setWindowTitle(tr("Record"));
    m_remembered.frameRate = CPersist::GetFloat(SettingsSection, FrameRateKey, DefaultFrameRate);
    m_remembered.duration = CSettings::GetInt(SettingsSection, DurationKey, DefaultSeconds);
    m_remembered.frameCount =
        CSettings::GetInt(SettingsSection, FrameCountKey, DefaultSeconds * DefaultFrameRate);
    m_duration.SetUnit(CSettings::GetFlag(SettingsSection, UnitKey, false) ? Unit::Frames : Unit::Time);
    m_queueJob->setChecked(CSettings::GetFlag(SettingsSection, QueueJobKey, false));

    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins({});
    body->addWidget(m_points, 1);
    body->addLayout(SideBySide({MakeDurationGroup(), MakeRangeGroup(), MakeOptionsGroup()}));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_start, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    TabThroughAllButtons(*buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_body);
    layout->addWidget(buttons);
    m_start->setDefault(true);

    connect(buttons, &QDialogButtonBox::accepted, this, &CRecordDlg::OnStart);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRecordDlg::reject);
    connect(m_durationEdit, &QLineEdit::editingFinished, this, &CRecordDlg::UpdateDuration);
    connect(m_frameRate, &CNumEdit::Changed, this, &CRecordDlg::UpdateDuration);
    for (const QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_unitTime, m_unitFrames, m_rangeAll, m_rangePart, m_cycleColors})
        connect(button, &QAbstractButton::clicked, this, &CRecordDlg::UpdateDuration);
    connect(&recorder, &CRecorder::JobStarted, this, &CRecordDlg::SetInfo);

    // Only what the record of a view holds; the unit and the queue-job choice are settings of the program.
    connect(m_points, &CRecordPointsPane::Edited, this, &CRecordDlg::OnEdited);
    connect(m_durationEdit, &QLineEdit::textEdited, this, &CRecordDlg::OnEdited);
    for (const CNumEdit* edit : {m_frameRate, m_rangeStart, m_rangeEnd, m_cycleRate})
        connect(edit, &CNumEdit::Changed, this, &CRecordDlg::OnEdited);
    for (const QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_rangeAll, m_rangePart, m_cycleColors, m_toBitmaps})
        connect(button, &QAbstractButton::clicked, this, &CRecordDlg::OnEdited);

    UpdateCtrls({});
    EnableCtrls(true);
}

CRecordDlg::~CRecordDlg()
{
    // An edit that still has the focus would report its end to what is left of this window.
    m_durationEdit->disconnect(this);
    m_frameRate->disconnect(this);
    CPersist::WriteFloat(SettingsSection, FrameRateKey, m_remembered.frameRate);
    CSettings::WriteInt(SettingsSection, DurationKey, m_remembered.duration);
    CSettings::WriteInt(SettingsSection, FrameCountKey, m_remembered.frameCount);
    CSettings::WriteInt(SettingsSection, UnitKey, static_cast<int>(m_duration.GetUnit()));
    CSettings::WriteFlag(SettingsSection, QueueJobKey, m_queueJob->isChecked());
}

void CRecordDlg::setVisible(bool visible)
{
    // The size it first opens at shows all of it, and is the least it can be made.
    if (visible && !std::exchange(m_shownBefore, true))
        setMinimumSize(sizeHint());
    CToolDlg::setVisible(visible);
}

QWidget* CRecordDlg::MakeDurationGroup()
{
    m_frameRate->SetRange(0, INT16_MAX);
    m_frameRate->SetPrecision(FrameRateDecimals);
    (m_duration.GetUnit() == Unit::Frames ? m_unitFrames : m_unitTime)->setChecked(true);

    auto* group = new QGroupBox(tr("Duration"));
    auto* form = new QFormLayout(group);
    form->addRow(SideBySide({m_unitTime, m_unitFrames}));
    form->addRow(tr("&Length:"), m_durationEdit);
    form->addRow(tr("Frame &rate:"), m_frameRate);
    return group;
}

QWidget* CRecordDlg::MakeRangeGroup()
{
    for (CNumEdit* edit : {m_rangeStart, m_rangeEnd}) {
        edit->SetIntegerOnly(true);
        edit->SetPrecision(0);
    }
    auto* group = new QGroupBox(tr("Frame range"));
    auto* form = new QFormLayout(group);
    form->addRow(SideBySide({m_rangeAll, m_rangePart}));
    form->addRow(tr("Fr&om:"), m_rangeStart);
    form->addRow(tr("&Up to:"), m_rangeEnd);
    return group;
}

QWidget* CRecordDlg::MakeOptionsGroup()
{
    m_cycleRate->SetRange(INT16_MIN, INT16_MAX);
    m_cycleRate->setAccessibleName(tr("Color cycling rate"));
    m_cycleRate->setToolTip(tr("Palette cycles per second of the movie"));

    auto* group = new QGroupBox(tr("Options"));
    auto* form = new QFormLayout(group);
    form->addRow(m_cycleColors, m_cycleRate);
    form->addRow(m_toBitmaps);
    form->addRow(m_queueJob);
    return group;
}

void CRecordDlg::SetView(CVelmorinView* view)
{
    if (view == m_view)
        return;
    if (m_view) {
        StoreInfo();
        m_view->disconnect(this);
    }
    m_view = view;
    if (view) {
        connect(view, &CVelmorinView::AboutToSave, this, &CRecordDlg::StoreInfo);
        SetInfo(view->GetRecordInfo());
    } else {
        UpdateCtrls({});
    }
    EnableCtrls(m_enabled);
}

void CRecordDlg::StoreInfo()
{
    m_view->GetRecordInfo() = GetInfo();
}

void CRecordDlg::SetInfo(CRecordInfo info)
{
    if (info.frameCount == 0) {
        info.duration = m_remembered.duration;
        info.frameCount = m_remembered.frameCount;
        info.frameRate = m_remembered.frameRate;
    }
    UpdateCtrls(info);
}

CRecordInfo CRecordDlg::GetInfo()
{
    UpdateDuration();
    CRecordInfo info;
    info.duration = m_duration.GetSeconds();
    info.frameCount = m_duration.GetFrameCount();
    info.frameRate = m_duration.GetFrameRate();
    info.rangeStart = m_rangeStart->GetIntVal();
    info.rangeEnd = m_rangeEnd->GetIntVal();
    info.toBitmaps = m_toBitmaps->isChecked();
    info.colorCycling = m_cycleColors->isChecked();
    info.cycleRate = m_cycleRate->GetVal();
    info.points = m_points->GetPoints();
    return info;
}

void CRecordDlg::EnableCtrls(bool enable)
{
    m_enabled = enable;
    m_body->setEnabled(enable && m_view);
    m_start->setEnabled(enable && m_view);
}

void CRecordDlg::UpdateCtrls(const CRecordInfo& info)
{
    m_points->SetPoints(info.points, m_view);
    m_duration.SetFromInfo(info);
    m_durationEdit->setModified(false);
    m_frameRate->SetVal(info.frameRate);
    m_rangeStart->SetVal(info.rangeStart);
    m_rangeEnd->SetVal(info.rangeEnd);
    const bool partial =
        info.rangeStart != 0 || (info.rangeEnd != 0 && info.rangeEnd < int64_t{info.frameCount} - 1);
    (partial ? m_rangePart : m_rangeAll)->setChecked(true);
    m_toBitmaps->setChecked(info.toBitmaps);
    m_cycleColors->setChecked(info.colorCycling);
    m_cycleRate->SetVal(info.cycleRate);
    UpdateDuration();
}

void CRecordDlg::UpdateDuration()
{
    for (CNumEdit* edit : {m_frameRate, m_rangeStart, m_rangeEnd, m_cycleRate}) {
        const QSignalBlocker quiet(edit);
        edit->Commit();
    }
    // The text is read in the unit in which it was typed, before a new unit takes over.
    const auto frameRate = static_cast<float>(m_frameRate->GetVal());
    if (m_durationEdit->isModified() || frameRate != m_duration.GetFrameRate())
        m_duration.SetText(m_durationEdit->text(), frameRate);
    m_duration.SetUnit(m_unitFrames->isChecked() ? Unit::Frames : Unit::Time);
    m_durationEdit->setText(m_duration.GetText());

    if (m_rangeAll->isChecked()) {
        m_rangeStart->SetVal(0);
        m_rangeEnd->SetVal(std::max(m_duration.GetFrameCount() - 1, 0));
    }
    m_rangeStart->setEnabled(m_rangePart->isChecked());
    m_rangeEnd->setEnabled(m_rangePart->isChecked());
    m_cycleRate->setEnabled(m_cycleColors->isChecked());
}

bool CRecordDlg::Validate(const CRecordInfo& info)
{
    const auto refuse = [](QWidget* field, const QString& message) {
        FailField(*field, message);
        return false;
    };
    const auto& points = info.points;
    if (points.size() < 2)
        return refuse(&m_points->GetList(), tr("Not enough points."));
    if (!(info.frameRate > 0))
        return refuse(m_frameRate, tr("Invalid frame rate."));
    if (info.frameCount <= 1)
        return refuse(m_durationEdit, tr("Invalid record duration."));
    if (info.colorCycling && info.cycleRate == 0)
        return refuse(m_cycleRate, tr("Invalid color cycling rate."));
    if (points.size() == 2 && points[0].center == points[1].center && points[0].zoom == points[1].zoom &&
        AskQuestion(tr("Start and end points have identical coordinates."), Buttons::OkCancel) != Answer::Ok)
        return false;
    if (!info.HasValidRange())
        return refuse(m_rangeStart, tr("Invalid frame range."));
    return true;
}

void CRecordDlg::OnStart()
{
    if (!m_points->CommitEdit())
        return;
    const CRecordInfo info = GetInfo();
    if (!Validate(info))
        return;
    m_remembered = info;
    m_remembered.points.clear();
    if (m_recorder.Record(info, *m_view, m_queueJob->isChecked()))
        hide();
}

void CRecordDlg::OnEdited()
{
    if (m_view)
        m_view->GetDocument().SetModifiedFlag();
}

int CRecordDlg::GetDropIndex(QPoint globalPos) const
{
    return m_points->GetList().GetIndexAt(globalPos);
}

void CRecordDlg::ShowDropHighlight(QPoint globalPos)
{
    m_points->GetList().ShowDropHighlight(globalPos);
}

void CRecordDlg::ClearDropHighlight()
{
    m_points->GetList().ClearDropHighlight();
}

bool CRecordDlg::HasPoints() const
{
    return m_points->GetList().count() > 0;
}

void CRecordDlg::InsertPoints(const std::vector<CSnapshot>& points, int index)
{
    m_points->InsertPoints(points, index);
}

void CRecordDlg::ReplacePoints(const std::vector<CSnapshot>& points)
{
    m_points->RemoveAllPoints();
    InsertPoints(points, 0);
}
