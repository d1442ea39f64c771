/*
 * Collects a poster order from the user in one of two ways. Accepting the form validates the
 * fields, checks the whole order and asks for a bitmap path; resuming asks for a paused file and
 * derives the bitmap's path from its name. Both fill the same order, which the caller reads after
 * the dialog has been accepted. The form starts from stored values, and accepting it stores them
 * again.
 */
#include "perform/poster/PosterDlg.h"

#include "controls/dialogs/ButtonBoxTabs.h"
#include "controls/dialogs/FieldValidation.h"
#include "controls/dialogs/MultiFileDlg.h"
#include "controls/edits/PictureCtrl.h"
#include "core/util/PathStr.h"
#include "core/util/Persist.h"
#include "docview/view/dialogs/FormDialog.h"
#include "platform/Exception.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr char WidthName[] = "PosterWidth";
constexpr char WidthUnitName[] = "PosterWidthUnit";
constexpr char HeightName[] = "PosterHeight";
constexpr char HeightUnitName[] = "PosterHeightUnit";
constexpr char ResolutionName[] = "PosterRes";
constexpr char ResolutionUnitName[] = "PosterResUnit";
constexpr char AntialiasName[] = "PosterAntialias";
constexpr char QueueName[] = "PosterQueueJob";
constexpr int PictureLines = 7;

float ReadAmount(const char* name, float fallback)
{
    const float amount = CPersist::GetFloat(SettingsSection, name, fallback);
    // Zero, a negative amount and NaN all fail the comparison and give the fallback.
    return amount > 0 ? amount : fallback;
}

template <class Unit>
Unit ReadUnit(const char* name, Unit last)
{
    // A missing unit becomes the one numbered 0, and the limits keep the number within the
    // enumeration. `last` must therefore be its highest enumerator.
    return Unit(CSettings::GetInt(SettingsSection, name, 0, 0, int(last)));
}

tagIMAGE_SIZE_RES_INFO ReadSize()
{
    return {.width = ReadAmount(WidthName, 3200),
            .widthUnit = ReadUnit(WidthUnitName, SizeUnit::Centimetres),
            .height = ReadAmount(HeightName, 2400),
            .heightUnit = ReadUnit(HeightUnitName, SizeUnit::Centimetres),
            .resolution = ReadAmount(ResolutionName, 300),
            .resolutionUnit = ReadUnit(ResolutionUnitName, ResolutionUnit::PixelsPerCentimetre)};
}

}  // namespace

CPosterDlg::CPosterDlg(const CSnapshot& snapshot, QString& folder, QWidget* parent)
    : CImageSizeResDlg(ReadSize(), parent)
    , m_folder(folder)
    , m_order{snapshot, {}}
    , m_queue(new QCheckBox(tr("&Queue to job control")))
{
    setWindowTitle(tr("Poster"));
    // The poster is calculated anew at its own size, so the order need not hold on to the picture
    // and escape times of the snapshot it copied.
    m_order.snapshot.cachedImage.Release();
    m_order.snapshot.escTimes.Release();

    // The picture goes above the fields that the base class has already put in the form. A
    // snapshot without a thumbnail simply has no such row.
    if (snapshot.thumbnail) {
        auto* picture = new CPictureCtrl;
        picture->setAccessibleName(tr("Image"));
        picture->setMinimumHeight(PictureLines * fontMetrics().lineSpacing());
        picture->SetBitmap(*snapshot.thumbnail, snapshot.thumbRect);
        GetForm().insertRow(0, picture);
    }
    const int antialias = CSettings::GetInt(SettingsSection, AntialiasName, 3, 1, MaxAntialias);
    m_antialias = MakeFormEdit(*this, "Antialias", QString::number(antialias));
    GetForm().addRow(tr("&Antialiasing:"), m_antialias);
    m_queue->setObjectName("QueueJob");
    m_queue->setChecked(CSettings::GetFlag(SettingsSection, QueueName, false));
    GetForm().addRow(m_queue);
    setTabOrder(m_antialias, m_queue);

    // The base class makes the button box, so it has to exist by now; the pointer is used without
    // a test.
    auto& buttons = *findChild<QDialogButtonBox*>();
    // The role neither accepts nor rejects the dialog, so a click does no more than call OnResume.
    QPushButton* resume = buttons.addButton(tr("Res&ume..."), QDialogButtonBox::ResetRole);
    // Keeps Enter for the dialog's default button.
    resume->setAutoDefault(false);
    TabThroughAllButtons(buttons);
    connect(resume, &QPushButton::clicked, this, &CPosterDlg::OnResume);
}

void CPosterDlg::accept()
{
    const std::optional<tagIMAGE_SIZE_RES_INFO> info = ReadInfo();
    // Tested after the size fields have passed, so one attempt stops at the first problem. An
    // empty result stands for a failure in either.
    const std::optional<int> antialias = info ? ValidateInt(*m_antialias, 1, MaxAntialias) : std::nullopt;
    if (!antialias)
        return;
    // The order is filled in before its check, which looks at it as a whole. If the check fails or
    // the chooser is cancelled, the form stays open and the next attempt overwrites these values.
    m_order.snapshot.imgSize = {info->pixelWidth, info->pixelHeight};
    m_order.snapshot.antialias = *antialias;
    m_order.dotsPerInch = info->GetPixelsPerInch();
    if (!ReportErrors([this] { m_order.Check(); }))
        return;

    CMultiFileDlg dialog({.mode = FilePrompt::Mode::Save,
                          .filter = tr("BMP Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"),
                          .defaultExtensions = {".bmp"}},
                         &m_folder);
    if (!dialog.DoModal())
        return;
    // Path and queue flag are set before the dialog closes, so the order is complete for whoever
    // acts on its acceptance.
    m_order.path = dialog.GetPathName();
    m_queued = m_queue->isChecked();
    CImageSizeResDlg::accept();
    // Settings are stored on this route alone; a resumed poster leaves them as they were.
    WriteSettings();
}

void CPosterDlg::OnResume()
{
    CMultiFileDlg dialog({.filter = tr("Velmorin Paused Posters (*.vmx)|*.vmx|All Files (*.*)|*.*||"),
                          .defaultExtensions = {".vmx"}},
                         &m_folder);
    if (!dialog.DoModal())
        return;
    CPathStr path(dialog.GetPathName());
    // An order is known by its bitmap's path, from which the paused file's path is derived:
    // choosing art.vmx makes the order's path art.bmp.
    path.RenameExtension(".bmp");
    m_order.path = path;
    // Without that file a new poster would be started, over the working file of the old one.
    if (!QFile::exists(m_order.GetPausedPath()))
        return ShowMessage(tr("Can't resume poster."));
    m_order.dotsPerInch = GetInfo().GetPixelsPerInch();
    // Goes round accept(), so the fields are not validated, no bitmap path is asked for and
    // IsQueued stays false.
    done(Accepted);
}

void CPosterDlg::WriteSettings() const
{
    // The sizes come from the base class, but the antialiasing and the queue flag come from
    // members that accept() must have set first.
    const tagIMAGE_SIZE_RES_INFO& info = GetInfo();
    CPersist::WriteFloat(SettingsSection, WidthName, info.width);
    CSettings::WriteInt(SettingsSection, WidthUnitName, int(info.widthUnit));
    CPersist::WriteFloat(SettingsSection, HeightName, info.height);
    CSettings::WriteInt(SettingsSection, HeightUnitName, int(info.heightUnit));
    CPersist::WriteFloat(SettingsSection, ResolutionName, info.resolution);
    CSettings::WriteInt(SettingsSection, ResolutionUnitName, int(info.resolutionUnit));
    CSettings::WriteInt(SettingsSection, AntialiasName, m_order.snapshot.antialias);
    CSettings::WriteFlag(SettingsSection, QueueName, m_queued);
}
