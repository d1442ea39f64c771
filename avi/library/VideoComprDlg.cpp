/*
 * Lets the user pick a compressor and adjust its settings, and checks that the choice works before
 * accepting it. Each change goes straight to the selected compressor in the shared list, and
 * UpdateCtrls then brings the controls in line with what the compressor holds. The caller's state
 * is written only in accept, after the settings agree with each other and a trial connection has
 * succeeded. Attach the graph before OK can be pressed, because the trial uses it.
 */
#include "avi/library/VideoComprDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <climits>
#include <functional>

namespace {

using Parms = CCompressor::Parms;

constexpr int QualitySteps = 100;
// The data rate is shown in kilobits but held in bits per second.
constexpr int BitsPerKilobit = 1000;

}  // namespace

// Describes one numeric setting, so that all of them share the code that builds, updates and
// applies a row. The texts are stored untranslated and go through tr when they are used; value
// reads the setting, while set writes it through the list.
struct CVideoComprDlg::Setting {
    const char* objectName;
    const char* label;
    const char* unit;
    const char* tip;
    const char* failure;
    CompressionCap cap;
    int32_t Parms::*value;
    bool (CComprList::*set)(int);
    // How many units of the stored value make up one step of the spin box.
    int scale = 1;
};

CVideoComprDlg::CVideoComprDlg(CComprList& list, CVideoComprState& state, QWidget* parent)
    : QDialog(parent)
    , m_list(list)
    , m_state(state)
    , m_compressor(new QComboBox)
    , m_qualityLabel(new QLabel(tr("Compression &Quality:")))
    , m_quality(new QSlider(Qt::Horizontal))
    , m_qualityText(new QLabel)
    , m_configure(new QPushButton(tr("Con&figure...")))
    , m_about(new QPushButton(tr("&About...")))
{
    setObjectName("VideoComprDlg");
    setWindowTitle(tr("Video Compression"));

    m_list.Enumerate();
    // The list outlives the dialog and may still hold an earlier selection. SetState changes
    // nothing when the name is not found, so starting from the last entry makes "no compression"
    // the fallback.
    m_list.Select(static_cast<int>(m_list.GetNames().size()) - 1);
    m_list.SetState(m_state);
    m_compressor->setObjectName("Compressor");
    m_compressor->addItems(m_list.GetNames());
    // Combo box and list share their indexes. The signal is connected further down, so filling the
    // box does not trigger the handler.
    m_compressor->setCurrentIndex(m_list.GetSelectedIndex());

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(tr("&Compressor:"));
    label->setBuddy(m_compressor);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_compressor, 0, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    AddQualityRow(*grid);
    AddSettingRows(*grid);

    // In the order they are shown, or Tab would skip OK and Cancel.
    auto* buttons = new QDialogButtonBox;
    m_configure->setObjectName("Configure");
    m_about->setObjectName("About");
    // Buttons with the reset role neither accept nor reject the dialog, so their clicks are
    // connected separately.
    buttons->addButton(m_configure, QDialogButtonBox::ResetRole);
    buttons->addButton(m_about, QDialogButtonBox::ResetRole);
    buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The row count is the next free row: the compressor takes row 0, the quality row 1 and the
    // four settings rows 2 to 5, which leaves row 6. A span of -1 reaches to the last column.
    grid->addWidget(buttons, grid->rowCount(), 0, 1, -1);

    connect(m_compressor, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_list.Select(index);
        UpdateCtrls();
    });
    connect(m_configure, &QPushButton::clicked, this, &CVideoComprDlg::Configure);
    connect(m_about, &QPushButton::clicked, this, &CVideoComprDlg::About);
    connect(buttons, &QDialogButtonBox::accepted, this, &CVideoComprDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CVideoComprDlg::reject);
    UpdateCtrls();
}

void CVideoComprDlg::AddQualityRow(QGridLayout& grid)
{
    m_quality->setObjectName("Quality");
    m_quality->setRange(0, QualitySteps);
    m_qualityText->setObjectName("QualityText");
    m_qualityLabel->setBuddy(m_quality);
    // Read once, because adding the first widget already raises the count.
    const int row = grid.rowCount();
    grid.addWidget(m_qualityLabel, row, 0);
    grid.addWidget(m_quality, row, 1);
    grid.addWidget(m_qualityText, row, 2);
    connect(m_quality, &QSlider::valueChanged, this, &CVideoComprDlg::OnQualityMoved);
}

void CVideoComprDlg::AddSettingRows(QGridLayout& grid)
{
    // Must be static: the rows and the lambdas below keep pointers and references to these entries
    // for as long as the dialog lives.
    static constexpr Setting Settings[] = {
        {"DataRate", QT_TR_NOOP("&Data Rate:"), QT_TR_NOOP("Kb/sec"),
         QT_TR_NOOP("The highest average rate; 0 for no limit"), QT_TR_NOOP("Can't set Data Rate."),
         CompressionCap::Crunch, &Parms::dataRate, &CComprList::SetDataRate, BitsPerKilobit},
        {"KeyFrameRate", QT_TR_NOOP("&Key Frame Every:"), QT_TR_NOOP("frames"),
         QT_TR_NOOP("0 leaves it to the compressor"), QT_TR_NOOP("Can't set Key Frame Rate."),
         CompressionCap::KeyFrame, &Parms::keyFrameRate, &CComprList::SetKeyFrameRate},
        {"PFramesPerKey", QT_TR_NOOP("&P Frames Per Key:"), QT_TR_NOOP("frames"),
         QT_TR_NOOP("The other frames between two key frames are B frames; 0 for no B frames"),
         QT_TR_NOOP("Can't set P Frames Per Key."), CompressionCap::BFrame, &Parms::pFramesPerKey,
         &CComprList::SetPFramesPerKey},
        {"WindowSize", QT_TR_NOOP("&Window Size:"), QT_TR_NOOP("frames"),
         QT_TR_NOOP("The data rate is averaged over this many frames; 0 for two seconds"),
         QT_TR_NOOP("Can't set Window Size."), CompressionCap::Window, &Parms::windowSize,
         &CComprList::SetWindowSize},
    };
    for (const Setting& setting : Settings) {
        const SettingRow row{&setting, new QLabel(tr(setting.label)), new QSpinBox,
                             new QLabel(tr(setting.unit))};
        row.label->setBuddy(row.edit);
        row.edit->setObjectName(setting.objectName);
        row.edit->setToolTip(tr(setting.tip));
        // Keeps the multiplication in the handler within an int. For the data rate the limit is
        // 2147483, and 2147483 * 1000 = 2147483000 still fits.
        row.edit->setRange(0, INT_MAX / setting.scale);
        const int index = grid.rowCount();
        grid.addWidget(row.label, index, 0);
        grid.addWidget(row.edit, index, 1);
        grid.addWidget(row.unit, index, 2);
        connect(row.edit, &QSpinBox::valueChanged, this, [this, &setting](int value) {
            if (!std::invoke(setting.set, m_list, value * setting.scale)) {
                Warn(tr(setting.failure));
                // Puts the value that the compressor still holds back into the box.
                UpdateCtrls();
            }
        });
        m_rows.push_back(row);
    }
}

void CVideoComprDlg::UpdateCtrls()
{
    const CCompressor* compressor = m_list.GetSelected();
    const auto enable = [&](CompressionCap cap, std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets)
            widget->setEnabled(compressor && compressor->Can(cap));
    };
    // A setting that the codec does not have is always 0.
    const Parms parms = m_list.GetState().parms;

    // Configure and About use the selected compressor without a test, and Configure its choice
    // too, so they depend on their buttons being disabled here.
    m_configure->setEnabled(compressor && compressor->GetCodec().choice);
    m_about->setEnabled(compressor != nullptr);
    enable(CompressionCap::Quality, {m_qualityLabel, m_quality, m_qualityText});
    // Without the blockers, showing a value would write it back, rounded. A rate of 1234567 bits
    // appears as 1234 and would come back as 1234000; blocked, it stays exact until the user edits
    // the box.
    const QSignalBlocker quietSlider(m_quality);
    // Adding a half rounds to the nearest step. 0.29 * 100 comes out just below 29 in floating
    // point, and the cast alone would give 28.
    m_quality->setValue(static_cast<int>(parms.quality * QualitySteps + 0.5));
    m_qualityText->setNum(m_quality->value());
    for (const auto& [setting, label, edit, unit] : m_rows) {
        enable(setting->cap, {label, edit, unit});
        const QSignalBlocker quietEdit(edit);
        edit->setValue(parms.*setting->value / setting->scale);
    }
}

void CVideoComprDlg::OnQualityMoved(int position)
{
    // The cast comes before the division, so that position 75 gives 0.75 and not an integer 0.
    if (!m_list.SetQuality(static_cast<double>(position) / QualitySteps))
        Warn(tr("Can't set Quality."));
    // Needed in both cases: it renews the number beside the slider, or moves the slider back after
    // a refusal.
    UpdateCtrls();
}

void CVideoComprDlg::Configure()
{
    CCompressor& compressor = *m_list.GetSelected();
    const CodecChoice& choice = *compressor.GetCodec().choice;
    const QByteArray& state = compressor.GetState();

    QInputDialog dialog(this);
    dialog.setWindowTitle(m_compressor->currentText());
    dialog.setLabelText(QCoreApplication::translate("Codec", choice.label));
    dialog.setComboBoxItems(QStringList(choice.values.begin(), choice.values.end()));
    // An empty state means that nothing has been chosen yet, so the codec's default is
    // preselected.
    dialog.setTextValue(state.isEmpty() ? choice.defaultValue : state.constData());
    if (dialog.exec() == Accepted)
        compressor.SetState(dialog.textValue().toUtf8());
}

void CVideoComprDlg::About()
{
    const Codec& codec = m_list.GetSelected()->GetCodec();
    // The three texts are filled in by a single arg call, so a percent sign in one of them is not
    // taken for a placeholder of the next.
    QMessageBox::information(this, tr("About %1").arg(codec.name),
                             tr("%1\n\n%2\nFFmpeg %3")
                                 .arg(QCoreApplication::translate("Codec", codec.description),
                                      avcodec_find_encoder_by_name(codec.encoder)->long_name,
                                      av_version_info()));
}

// Checks the settings first because that can name the number to change, whereas a failed trial
// gives only a general cause. Returning early keeps the dialog open and the caller's state as it
// was.
void CVideoComprDlg::accept()
{
    if (const QString refusal = DescribeUnmetSettings(); !refusal.isEmpty()) {
        Warn(refusal);
        return;
    }
    if (!m_list.TrialConnect()) {
        Warn(tr("Can't connect compressor.") + '\n' + GetResultText(m_list.GetLastResult()));
        return;
    }
    m_state = m_list.GetState();
    QDialog::accept();
}

QString CVideoComprDlg::DescribeUnmetSettings() const
{
    const CCompressor* compressor = m_list.GetSelected();
    if (!compressor)
        return {};
    const int keyFrameRate = compressor->GetParms().keyFrameRate;
    switch (compressor->CheckSettings()) {
    case Result::TooManyBFrames:
        return tr("With a key frame every %1 frames, P Frames Per Key must be at least %2, as no more than "
                  "%3 B "
                  "frames may come in a row.")
            .arg(keyFrameRate)
            .arg(compressor->GetFewestPFramesPerKey())
            .arg(CCompressor::MaxBFrames);
    case Result::TooManyPFrames:
        // A key frame every 10 frames leaves 9 others in between, hence the 1 taken off below.
        // That one argument fills both places marked %2.
        return tr("With a key frame every %1 frames, P Frames Per Key can be at most %2, as only %2 frames "
                  "come "
                  "between two key frames.")
            .arg(keyFrameRate)
            .arg(keyFrameRate - 1);
    case Result::KeyFramesTooFarApart:
        return tr("With these P Frames Per Key, Key Frame Every can be at most %1 for this compressor.")
            .arg(compressor->GetLongestKeyFrameRate());
    // Any other result counts as no objection here and is left to the trial connection.
    default:
        return {};
    }
}

void CVideoComprDlg::Warn(const QString& text)
{
    QMessageBox::warning(this, windowTitle(), text);
}
