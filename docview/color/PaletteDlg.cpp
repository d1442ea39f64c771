/*
 * Carries a palette between the gradient dialog and the attached view. Color, point, background
 * and name edits end in PreviewChange, which compares the dialog's palette with the view's,
 * announces an undoable edit, writes the new palette and, with Preview checked, recolors the
 * image. The other way, the view's PaletteChanged leads through Refresh to SetPalette, which sets
 * m_loading so that filling the controls isn't taken for an edit. Apply recolors with the palette
 * that is already in the view.
 */
#include "docview/color/PaletteDlg.h"

#include "controls/command/CommandTable.h"
#include "controls/edits/NumEdit.h"
#include "docview/color/BkColorDlg.h"
#include "docview/color/PaletteNameDlg.h"
#include "docview/view/VelmorinView.h"
#include "platform/Settings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>

namespace {

constexpr char PreviewName[] = "PalettePreview";

}  // namespace

CPaletteDlg::CPaletteDlg(QWidget* parent)
    : CGradientDlg(parent)
    , m_preview(new QCheckBox(tr("Preview")))
{
    connect(AddButton(tr("Bkgnd..."), "background"), &QPushButton::clicked, this,
            &CPaletteDlg::OnEditBackground);
    connect(AddButton(tr("Name..."), "name"), &QPushButton::clicked, this, &CPaletteDlg::OnEditName);
    m_apply = AddButton(tr("Apply"), "apply");
    connect(m_apply, &QPushButton::clicked, this, &CPaletteDlg::OnApply);

    m_preview->setObjectName("preview");
    m_preview->setChecked(CSettings::GetFlag(SettingsSection, PreviewName, true));
    OptionRow().addWidget(m_preview);
    OptionRow().addStretch(1);

    Clear();
    setEnabled(false);
}

CPaletteDlg::~CPaletteDlg()
{
    CSettings::WriteFlag(SettingsSection, PreviewName, m_preview->isChecked());
}

void CPaletteDlg::showEvent(QShowEvent* event)
{
    // Only the strip grows, and only in width, so a floating bar is no taller than this. A docked one is as
    // tall as its dock, and this sits at its top.
    const bool floating = parentWidget() && parentWidget()->isWindow();
    setMaximumHeight(floating ? sizeHint().height() : QWIDGETSIZE_MAX);
    CGradientDlg::showEvent(event);
}

void CPaletteDlg::SetView(CVelmorinView* view)
{
    if (view && view == m_view)
        return;
    if (m_view)
        m_view->disconnect(this);
    // Set before the palette is loaded, because SetModified writes the flag into m_view, which
    // must be the new view by then.
    m_view = view;
    if (view) {
        connect(view, &CVelmorinView::PaletteChanged, this, &CPaletteDlg::Refresh);
        SetPalette(view->GetSnapshot().palette);
    } else {
        Clear();
    }
    EnableEditing(m_editingEnabled);
}

void CPaletteDlg::EnableEditing(bool enable)
{
    // Kept even without a view, so that the next SetView can apply it.
    m_editingEnabled = enable;
    EnableControls(enable && m_view);
}

DPalette CPaletteDlg::GetPalette() const
{
    DPalette edited;
    edited.CGradient::Copy(Editor().GetGradient());
    edited.background = m_background;
    edited.name = m_name;
    edited.currentPoint = Editor().GetCurrent();
    edited.modified = m_modified;
    return edited;
}

void CPaletteDlg::OnColorChanged()
{
    CGradientDlg::OnColorChanged();
    PreviewChange();
}

void CPaletteDlg::ShowCurrentPoint()
{
    CGradientDlg::ShowCurrentPoint();
    PreviewChange();
}

void CPaletteDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (IsOverStrip(event->pos()) || !m_view) {
        CGradientDlg::contextMenuEvent(event);
        return;
    }
    using enum CommandId;
    m_view->GetContext().commands.PopupMenu({PaletteOpen, PaletteSave, PaletteImport, PaletteExport,
                                             Separator, PaletteInvertColor, PaletteRotateHue,
                                             PaletteCycleColors, Separator, PaletteRecentFirst},
                                            event->globalPos(), this);
}

void CPaletteDlg::Refresh()
{
    // Most new snapshots bring the same palette, and should not cost the user the selection.
    const DPalette& target = m_view->GetSnapshot().palette;
    if (target == GetPalette())
        SetModified(target.modified);
    else
        SetPalette(target);
}

void CPaletteDlg::SetPalette(const DPalette& shown)
{
    // SetGradient selects a point, which leads to ShowCurrentPoint and PreviewChange. Without the
    // flag, a half-loaded palette would go back to the view as an edit.
    const QScopedValueRollback loading(m_loading, true);
    m_background = shown.background;
    SetName(shown.name);
    SetGradient(shown, shown.currentPoint);
    SetModified(shown.modified);
}

void CPaletteDlg::Clear()
{
    SetPalette({});
    // An empty gradient has no current point to show, so the picker and the field are reset by
    // hand. m_loading is off again here, but no view is attached, so PreviewChange does nothing.
    SetRGB({});
    PositionField().SetVal(0);
}

void CPaletteDlg::SetName(const QString& name)
{
    m_name = name;
    setWindowTitle(name.isEmpty() ? tr("Palette") : tr("Palette - %1").arg(name));
}

void CPaletteDlg::SetModified(bool modified)
{
    m_modified = modified;
    m_apply->setEnabled(modified);
    if (m_view)
        m_view->EditPalette().modified = modified;
}

void CPaletteDlg::PreviewChange()
{
    // Nothing is written during a drag. The strip holds Changed back until the end, so moving
    // points makes one undo step, not one for each movement of the mouse.
    if (!m_view || m_loading || IsDragging())
        return;
    DPalette edited = GetPalette();
    DPalette& target = m_view->EditPalette();
    // Goes over before the comparison, so that merely choosing another point isn't an edit.
    target.currentPoint = edited.currentPoint;
    if (edited == target)
        return;

    // Comes before the assignment, while the view still holds the old points and colors.
    m_view->NotifyUndoableEdit(UndoCode::EditPalette);
    target = std::move(edited);
    // Must follow the assignment, which brings the dialog's old flag along.
    SetModified(true);
    if (m_preview->isChecked())
        m_view->Recolor(Remember::No, UndoCode::ApplyPalette);
}

void CPaletteDlg::OnApply()
{
    setFocus();  // Or it would pass from the disabled button to a field, which keeps Ctrl+Z for itself.
    SetModified(false);
    m_view->Recolor(Remember::Item, UndoCode::ApplyPalette);
}

void CPaletteDlg::OnEditBackground()
{
    const ColorRef before = m_background;
    const bool wasModified = m_modified;
    const auto setBackground = [this](ColorRef color) {
        m_background = color;
        PreviewChange();
    };

    CBkColorDlg dialog(m_background, this);
    // Without Preview, no color reaches the view's palette before the dialog is accepted.
    if (m_preview->isChecked())
        connect(&dialog, &CBkColorDlg::ColorChanged, this, setBackground);
    if (dialog.exec() == QDialog::Accepted) {
        setBackground(dialog.GetColor());
    } else {
        // Colors tried with Preview on have gone through PreviewChange, which marks the palette as
        // modified. Cancel takes the color back the same way, so the flag has to be restored after
        // it, not before.
        setBackground(before);
        SetModified(wasModified);
    }
}

void CPaletteDlg::OnEditName()
{
    CPaletteNameDlg dialog(m_name, this);
    if (dialog.exec() == QDialog::Accepted) {
        SetName(dialog.textValue());
        PreviewChange();
    }
}
