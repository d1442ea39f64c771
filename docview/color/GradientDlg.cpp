/*
 * Ties a gradient strip to the color picker, a position field and option controls, all working on
 * the one CGradientEditor that the strip holds. User edits go into it through Edit(), and the
 * strip's Changed brings the result back to ShowCurrentPoint, which loads the current point into
 * the picker and the field. A picker change takes the opposite path, from OnColorChanged into the
 * selected points. m_applyColorToSelection is off while a point is being shown, so that the two
 * paths don't feed each other.
 */
#include "docview/color/GradientDlg.h"

#include "controls/edits/NumEdit.h"
#include "controls/edits/RectTrackerEx.h"
#include "docview/color/GradientCtrl.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <utility>

namespace {

// In turns, so 60 degrees of the color circle.
constexpr double HueStep = 1.0 / 6;
constexpr int PositionDigits = 8;

}  // namespace

CGradientDlg::CGradientDlg(QWidget* parent)
    : CColorPickerDlg(parent)
    , m_strip(new CGradientCtrl)
    , m_tracker(new CRectTrackerEx(this))
    , m_optionRow(new QHBoxLayout)
    , m_buttons(new QVBoxLayout)
    , m_position(new CNumEdit)
    , m_models(new QButtonGroup(this))
    , m_spaceEvenly(new QCheckBox(tr("Space Evenly")))
{
    m_strip->setObjectName("strip");
    Rows().insertWidget(0, m_strip);
    Rows().addLayout(m_optionRow);
    Rows().addStretch(1);
    PickerRow().addLayout(m_buttons);
    PickerRow().addStretch(1);
    CreateButtons();
    CreateOptions();

    connect(m_strip, &CGradientCtrl::Changed, this, &CGradientDlg::ShowCurrentPoint);
    connect(m_strip, &CGradientCtrl::PointMoved, this, &CGradientDlg::ShowPosition);
    connect(m_strip, &CGradientCtrl::ColorPicked, this, &CGradientDlg::SetRGB);
    connect(m_tracker, &CRectTrackerEx::Finished, this, &CGradientDlg::SelectInBand);
}

const CGradientEditor& CGradientDlg::Editor() const
{
    return m_strip->Editor();
}

void CGradientDlg::SetGradient(const CGradient& gradient, int current)
{
    // setChecked sends neither idClicked nor clicked, so the controls take the new settings
    // without converting or respacing the points still in the editor.
    m_models->button(int(gradient.IsHLS() ? ColorModel::HLS : ColorModel::RGB))->setChecked(true);
    m_spaceEvenly->setChecked(gradient.spaceEvenly);
    m_strip->SetGradient(gradient);
    // With three points, a current of 5 or -1 selects point 0. Select ends in Changed, which fills
    // the picker and the field; for an empty gradient they keep what they show.
    if (!gradient.empty())
        Edit().Select(current >= 0 && current < gradient.GetSize() ? current : 0);
}

// Reads the picker, not a point. The result is in the gradient's color model, ready to be stored
// in a point.
CGradientEditor::Components CGradientDlg::GetColor() const
{
    CGradientPt point;
    if (Editor().GetGradient().IsHLS())
        point.Set(GetHLS());
    else
        point.Set(GetRGB());
    return point.color;
}

void CGradientDlg::SetColor(const CGradientEditor::Components& color)
{
    const CGradientPt point{.color = color};
    if (Editor().GetGradient().IsHLS())
        SetHLS(point.AsHLS());
    else
        SetRGB(point.AsRGB());
}

bool CGradientDlg::IsDragging() const
{
    // Of the strip's drags only the moving of points counts, not picking or rotating.
    return m_strip->IsMovingPoints() || IsTracking();
}

void CGradientDlg::ShowCurrentPoint()
{
    if (Editor().GetCurrent() == CGradientEditor::NoPoint)
        return;
    // SetColor can come back through OnColorChanged. Without this guard, showing the current point
    // would give its color to all the selected ones.
    const QScopedValueRollback onlyShowing(m_applyColorToSelection, false);
    SetColor(Editor().GetGradient()[Editor().GetCurrent()].color);
    ShowPosition();
}

void CGradientDlg::OnColorChanged()
{
    CColorPickerDlg::OnColorChanged();
    if (m_applyColorToSelection)
        Edit().SetSelectionColor(GetColor());
}

QPushButton* CGradientDlg::AddButton(const QString& text, const QString& name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    m_buttons->addWidget(button);
    return button;
}

bool CGradientDlg::IsOverStrip(QPoint point) const
{
    return m_strip->geometry().contains(point);
}

void CGradientDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Kept for SelectInBand, which runs when the band is finished: what counts is Ctrl at the
    // press, not at the release.
    m_bandAddsToSelection = event->modifiers() & Qt::ControlModifier;
    m_tracker->TrackRubberBand(event->pos());
}

void CGradientDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (!IsOverStrip(event->pos())) {
        event->ignore();
        return;
    }
    // popup returns at once, so the menu has to outlive this call and deletes itself on closing.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& text, bool enabled, auto edit) {
        QAction* action = menu->addAction(text, this, [this, edit] {
            edit();
            // Recoloring and Select All send no Changed, so the controls are brought up to date
            // here.
            ShowCurrentPoint();
        });
        action->setEnabled(enabled);
    };
    const double pos = m_strip->PosFromX(m_strip->mapFromParent(event->pos()).x());
    const bool selection = Editor().HasSelection();
    add(tr("Insert"), true, [this, pos] { Insert(pos); });
    add(tr("Delete"), selection, [this] { Edit().DeleteSelected(); });
    add(tr("Invert Color"), selection, [this] { Edit().InvertSelectionColor(); });
    add(tr("Rotate Hue"), selection, [this] { Edit().RotateSelectionHue(HueStep); });
    // The edit shifts the first component, which is the hue only in HLS.
    add(tr("Reverse Cycle"), selection && Editor().GetGradient().IsHLS(),
        [this] { Edit().ReverseSelectionCycle(); });
    add(tr("Select All"), true, [this] { Edit().SelectAll(); });
    menu->popup(event->globalPos());
}

CGradientEditor& CGradientDlg::Edit()
{
    return m_strip->Editor();
}

void CGradientDlg::CreateOptions()
{
    auto* label = new QLabel(tr("Position:"));
    label->setBuddy(m_position);
    m_position->setObjectName("position");
    m_position->SetRange(0, 1);
    m_position->SetWidthInDigits(PositionDigits);
    connect(m_position, &CNumEdit::Changed, &Edit(), &CGradientEditor::MoveSelection);
    m_optionRow->addWidget(label);
    m_optionRow->addWidget(m_position);

    for (const auto& [model, text] : {std::pair{ColorModel::RGB, tr("RGB")}, {ColorModel::HLS, tr("HLS")}}) {
        auto* radio = new QRadioButton(text);
        radio->setObjectName(model == ColorModel::RGB ? "rgb" : "hls");
        radio->setChecked(model == ColorModel::RGB);
        m_models->addButton(radio, int(model));
        m_optionRow->addWidget(radio);
    }
    connect(m_models, &QButtonGroup::idClicked, this,
            [this](int id) { Edit().SetColorModel(ColorModel(id)); });

    m_spaceEvenly->setObjectName("spaceEvenly");
    connect(m_spaceEvenly, &QCheckBox::clicked, &Edit(), &CGradientEditor::SetSpaceEvenly);
    m_optionRow->addWidget(m_spaceEvenly);
}

void CGradientDlg::CreateButtons()
{
    connect(AddButton(tr("Insert"), "insert"), &QPushButton::clicked, this, [this] {
        // With a selection, the editor chooses a place from the current point; otherwise the value
        // in the position field is asked for.
        Insert(Editor().HasSelection() ? CGradientEditor::AnyPosition : m_position->GetVal());
    });

    QPushButton* remove = AddButton(tr("Delete"), "delete");
    remove->setEnabled(false);
    connect(remove, &QPushButton::clicked, &Edit(), &CGradientEditor::DeleteSelected);
    // LookChanged, because DeselectAll and SetSelected on their own send no Changed.
    connect(&Edit(), &CGradientEditor::LookChanged, remove,
            [this, remove] { remove->setEnabled(Editor().HasSelection()); });
}

void CGradientDlg::ShowPosition()
{
    if (Editor().GetCurrent() != CGradientEditor::NoPoint)
        m_position->SetVal(Editor().GetGradient()[Editor().GetCurrent()].pos);
}

void CGradientDlg::Insert(double pos)
{
    Edit().InsertPoint({pos, GetColor()});
}

// Selects the markers that lie wholly inside the band. The band is in this widget's coordinates,
// so the marker rectangles are moved there from the strip's.
void CGradientDlg::SelectInBand(const QRect& band)
{
    bool found = false;
    for (int index = 0; index < Editor().GetGradient().GetSize(); index++) {
        if (!band.contains(m_strip->GetMarkerRect(index).translated(m_strip->pos())))
            continue;
        // The old selection goes at the first hit, not before the loop, so a band that catches
        // nothing leaves it as it was.
        if (!std::exchange(found, true) && !m_bandAddsToSelection)
            Edit().DeselectAll();
        Edit().SetSelected(index, true);
    }
    if (found)
        ShowCurrentPoint();
}
