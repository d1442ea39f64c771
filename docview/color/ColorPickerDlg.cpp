/*
 * Combines the square, the lightness strip, a swatch and number fields into one picker. The
 * square's control holds the color; the getters read it there and ShowColor copies it to the rest.
 * A change from any of them is first written to the square and then ends in OnColorChanged, which
 * shows it and emits ColorChanged. A subclass that overrides OnColorChanged has to call the base
 * to keep both effects.
 */
#include "docview/color/ColorPickerDlg.h"

#include "controls/edits/NumEdit.h"
#include "docview/color/ColorPickerCtrl.h"
#include "docview/color/ShadePickerCtrl.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

/// Each field edits a component of one of the two forms of the color.
struct Field {
    const char* name;
    const char* label;
    // In each entry one of these two is null, and that decides which form of the color the field
    // reads and writes.
    double DRGB::*rgb;
    double DHLS::*hls;
};

// The order fills the grid column by column, and the index is also that of m_fields, so the number
// of entries must match that array.
constexpr Field Fields[] = {
    {"red", QT_TRANSLATE_NOOP("CColorPickerDlg", "R:"), &DRGB::r, nullptr},
    {"green", QT_TRANSLATE_NOOP("CColorPickerDlg", "G:"), &DRGB::g, nullptr},
    {"blue", QT_TRANSLATE_NOOP("CColorPickerDlg", "B:"), &DRGB::b, nullptr},
    {"hue", QT_TRANSLATE_NOOP("CColorPickerDlg", "H:"), nullptr, &DHLS::h},
    {"lightness", QT_TRANSLATE_NOOP("CColorPickerDlg", "L:"), nullptr, &DHLS::l},
    {"saturation", QT_TRANSLATE_NOOP("CColorPickerDlg", "S:"), nullptr, &DHLS::s},
};
constexpr int FieldsPerColumn = 3;
constexpr int FieldPrecision = 3;
constexpr int FieldDigits = 5;

/// Takes any text, and reads what is not a number as 0. A decimal comma still becomes a point.
class CColorField : public CNumEdit {
public:
    bool IsValidChar(QChar character) const override
    {
        // Where the locale's decimal sign is a comma, the comma is the one character turned down;
        // where it is a point, none is.
        return character == u'.' || character != locale().decimalPoint();
    }
};

template <class Color>
Color With(Color color, double Color::*component, double value)
{
    // Changes a copy, so the picker's own color stays whole until SetRGB or SetHLS receives the
    // new one.
    color.*component = value;
    return color;
}

}  // namespace

CColorPickerDlg::CColorPickerDlg(QWidget* parent)
    : CChildDlg(parent)
    , m_rows(new QVBoxLayout(this))
    , m_pickerRow(new QHBoxLayout)
    , m_picker(new CColorPickerCtrl)
    , m_shade(new CShadePickerCtrl)
    , m_swatch(new QFrame)
{
    m_picker->setObjectName("square");
    m_shade->setObjectName("shade");
    m_swatch->setObjectName("swatch");
    m_swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* square = new QVBoxLayout;
    // The strip reaches beyond its scale by Overhang at both ends. The same margin here lines the
    // square up with that scale.
    square->setContentsMargins(0, CShadePickerCtrl::Overhang, 0, CShadePickerCtrl::Overhang);
    square->addWidget(m_picker);
    m_pickerRow->addLayout(square);
    m_pickerRow->addWidget(m_shade);
    m_pickerRow->addLayout(CreateFields());
    m_rows->addLayout(m_pickerRow);
    // The hint includes both margins, so the strip is as tall as the square and two overhangs.
    m_shade->setFixedHeight(square->sizeHint().height());

    // The square already holds its new color when it signals, but a change of the strip must first
    // be written to the square.
    connect(m_picker, &CTrackingCtrl::Changed, this, &CColorPickerDlg::OnColorChanged);
    connect(m_shade, &CTrackingCtrl::Changed, this, [this] { SetHLS(m_shade->GetHLS()); });
    // Fills the controls without emitting ColorChanged, as nothing has changed yet.
    ShowColor();
}

const DRGB& CColorPickerDlg::GetRGB() const
{
    return m_picker->GetRGB();
}

const DHLS& CColorPickerDlg::GetHLS() const
{
    return m_picker->GetHLS();
}

void CColorPickerDlg::SetRGB(const DRGB& color)
{
    m_picker->SetRGB(color);
    OnColorChanged();
}

void CColorPickerDlg::SetHLS(const DHLS& color)
{
    m_picker->SetHLS(color);
    OnColorChanged();
}

bool CColorPickerDlg::IsTracking() const
{
    return m_picker->IsTracking() || m_shade->IsTracking();
}

void CColorPickerDlg::OnColorChanged()
{
    ShowColor();
    emit ColorChanged();
}

void CColorPickerDlg::changeEvent(QEvent* event)
{
    CChildDlg::changeEvent(event);
    // Without its fill, the swatch of a disabled picker shows no color.
    if (event->type() == QEvent::EnabledChange)
        m_swatch->setAutoFillBackground(isEnabled());
}

QLayout* CColorPickerDlg::CreateFields()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, CShadePickerCtrl::Overhang, 0, CShadePickerCtrl::Overhang);
    for (int i = 0; const Field& field : Fields) {
        auto* edit = m_fields[i] = new CColorField;
        edit->setObjectName(field.name);
        edit->SetPrecision(FieldPrecision);
        edit->SetWidthInDigits(FieldDigits);
        // Hue gets no range of 0 to 1, since it wraps round. The RGB fields pass this test too,
        // because their hls is null.
        if (field.hls != &DHLS::h)
            edit->SetRange(0, 1);
        connect(edit, &CNumEdit::Changed, this, [this, field](double value) {
            if (field.rgb)
                SetRGB(With(GetRGB(), field.rgb, value));
            else
                SetHLS(With(GetHLS(), field.hls, value));
        });

        auto* label = new QLabel(tr(field.label));
        label->setBuddy(edit);
        // A label and its edit take two grid columns: hue, at index 3, goes to row 0, columns 2
        // and 3.
        grid->addWidget(label, i % FieldsPerColumn, i / FieldsPerColumn * 2);
        grid->addWidget(edit, i % FieldsPerColumn, i / FieldsPerColumn * 2 + 1);
        i++;
    }
    m_swatch->setAutoFillBackground(true);
    // The swatch lies below the fields across all columns, and its row takes up the spare height.
    grid->addWidget(m_swatch, FieldsPerColumn, 0, 1, -1);
    grid->setRowStretch(FieldsPerColumn, 1);
    return grid;
}

void CColorPickerDlg::ShowColor()
{
    // Reads both forms from the square, which must therefore be set before this is called.
    m_shade->SetHLS(GetHLS());
    for (int i = 0; const Field& field : Fields)
        m_fields[i++]->SetVal(field.rgb ? GetRGB().*field.rgb : GetHLS().*field.hls);
    QPalette fill;
    fill.setColor(QPalette::Window, ToQColor(GetRGB().ToColorRef()));
    m_swatch->setPalette(fill);
}
