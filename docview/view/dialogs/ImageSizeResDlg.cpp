/*
 * Edits a size and a resolution whose numbers are converted whenever the user picks another unit.
 * m_shown holds the values and units behind the controls, and m_info the result, which changes
 * only on acceptance. ReadEdits turns the texts into a record in m_shown's units; OnUnitChosen
 * converts that record and shows it again, while ReadInfo checks its pixel size for accept().
 */
#include "docview/view/dialogs/ImageSizeResDlg.h"

#include "controls/dialogs/FieldValidation.h"
#include "core/snapshot/Snapshot.h"
#include "core/util/ValueText.h"
#include "docview/view/dialogs/FormDialog.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A BMP file holds the resolution as 32 bits of pixels per metre.
constexpr Limits<double> ValueLimits = {0.001, 1e7};

// ReadEdit compares an edit with this same text to see whether the user typed, so showing and
// comparing must format alike. A width of 237.6 pixels shows as 238 but stays 237.6, and converts
// back to the 3.3 inches at 72 pixels per inch that it came from.
QString ToText(float value, bool isPixels)
{
    return isPixels ? FormatText("%.0f", value) : FormatValue(value);
}

// The list index is the enum value, so the items must be added in the order of the enum.
template <class Unit>
Unit ChosenUnit(const QComboBox* list)
{
    return static_cast<Unit>(list->currentIndex());
}

}  // namespace

CImageSizeResDlg::CImageSizeResDlg(const tagIMAGE_SIZE_RES_INFO& info, QWidget* parent)
    : QDialog(parent)
    , m_info(info)
    , m_form(LayOutFormDialog(*this, tr("Image Size / Resolution")))
{
    setObjectName("ImageSizeResDlg");
    // The dialog keeps to its size hint, so it also makes room for rows that a subclass adds.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QStringList sizeUnits = {tr("pixels"), tr("inches"), tr("cm")};
    m_width = AddRow("width", tr("&Width:"), sizeUnits);
    m_height = AddRow("height", tr("&Height:"), sizeUnits);
    m_resolution = AddRow("resolution", tr("&Resolution:"), {tr("pixels/inch"), tr("pixels/cm")});
    for (const Row& row : {m_width, m_height})
        row.unit->setMinimumWidth(m_resolution.unit->sizeHint().width());

    // This comes before the copy, so that both records start with a pixel size that fits their
    // values.
    m_info.UpdatePixelSize();
    m_shown = m_info;
    ShowInfo();
    // MakeFormEdit could select nothing, since the edits were made empty and filled only now.
    m_width.edit->selectAll();
}

void CImageSizeResDlg::accept()
{
    if (const std::optional<tagIMAGE_SIZE_RES_INFO> info = ReadInfo()) {
        m_info = *info;
        QDialog::accept();
    }
}

std::optional<tagIMAGE_SIZE_RES_INFO> CImageSizeResDlg::ReadInfo() const
{
    const std::optional<tagIMAGE_SIZE_RES_INFO> info = ReadEdits();
    if (!info)
        return std::nullopt;
    // Each field can be within its limits and the image still not: 0.01 inch at 100 pixels per
    // inch is 1 pixel. A size too large for an int arrives as 0 and is refused here too.
    constexpr Limits<int> Allowed = CSnapshot::ImgSizeLimits;
    for (const auto& [row, pixels] : {std::pair{m_width, info->pixelWidth}, {m_height, info->pixelHeight}}) {
        if (!Allowed.Contains(pixels)) {
            FailField(*row.edit,
                      tr("The size must be from %1 to %2 pixels.").arg(Allowed.min).arg(Allowed.max));
            return std::nullopt;
        }
    }
    return info;
}

CImageSizeResDlg::Row CImageSizeResDlg::AddRow(const QString& name, const QString& label,
                                               const QStringList& units)
{
    const Row row{MakeFormEdit(*this, name, {}), new QComboBox(this)};
    row.unit->setObjectName(name + "Unit");
    row.unit->setAccessibleName(tr("%1 unit").arg(QString(label).remove('&').remove(':')));
    row.unit->addItems(units);
    // Only a choice by the user emits activated, so the setCurrentIndex calls in ShowUnits do not
    // come back here.
    connect(row.unit, &QComboBox::activated, this, &CImageSizeResDlg::OnUnitChosen);

    auto* caption = new QLabel(label);
    // QFormLayout sets no buddy for a row whose field is a layout, and the label's shortcut needs
    // one.
    caption->setBuddy(row.edit);
    auto* fields = new QHBoxLayout;
    fields->addWidget(row.edit, 1);
    fields->addWidget(row.unit);
    m_form->addRow(caption, fields);
    return row;
}

std::optional<tagIMAGE_SIZE_RES_INFO> CImageSizeResDlg::ReadEdits() const
{
    // The copy brings the units that the texts were written in. The lists cannot tell: when
    // OnUnitChosen runs, one of them already shows the new unit.
    tagIMAGE_SIZE_RES_INFO info = m_shown;
    // Reading stops at the first bad edit, so the user gets one message at a time.
    if (!ReadEdit(*m_width.edit, info.width, info.widthUnit == SizeUnit::Pixels) ||
        !ReadEdit(*m_height.edit, info.height, info.heightUnit == SizeUnit::Pixels) ||
        !ReadEdit(*m_resolution.edit, info.resolution, false))
        return std::nullopt;
    info.UpdatePixelSize();
    return info;
}

bool CImageSizeResDlg::ReadEdit(QLineEdit& edit, float& value, bool isPixels) const
{
    std::optional<double> entered;
    if (isPixels)
        entered = ValidateInt(edit, CSnapshot::ImgSizeLimits.min, CSnapshot::ImgSizeLimits.max);
    else
        entered = ValidateReal(edit, ValueLimits.min, ValueLimits.max);
    // The text has fewer digits than the value, which therefore stays unless the user typed another.
    if (entered && edit.text() != ToText(value, isPixels))
        value = static_cast<float>(*entered);
    return entered.has_value();
}

void CImageSizeResDlg::OnUnitChosen()
{
    if (const std::optional<tagIMAGE_SIZE_RES_INFO> info = ReadEdits()) {
        // Typed numbers are taken over before converting: 8 inches at 300 pixels per inch,
        // switched to cm, becomes 20.32.
        m_shown = *info;
        m_shown.SetSizeUnits(ChosenUnit<SizeUnit>(m_width.unit), ChosenUnit<SizeUnit>(m_height.unit));
        m_shown.SetResolutionUnit(ChosenUnit<ResolutionUnit>(m_resolution.unit));
        ShowInfo();
    } else {
        // The texts could not be read and stay as typed, so the list goes back to the unit they
        // are in.
        ShowUnits();
    }
}

void CImageSizeResDlg::ShowInfo()
{
    m_width.edit->setText(ToText(m_shown.width, m_shown.widthUnit == SizeUnit::Pixels));
    m_height.edit->setText(ToText(m_shown.height, m_shown.heightUnit == SizeUnit::Pixels));
    m_resolution.edit->setText(ToText(m_shown.resolution, false));
    ShowUnits();
}

void CImageSizeResDlg::ShowUnits()
{
    m_width.unit->setCurrentIndex(static_cast<int>(m_shown.widthUnit));
    m_height.unit->setCurrentIndex(static_cast<int>(m_shown.heightUnit));
    m_resolution.unit->setCurrentIndex(static_cast<int>(m_shown.resolutionUnit));
}
