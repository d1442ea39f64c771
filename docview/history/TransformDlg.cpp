/*
 * Gathers the values and the palette to set, tries them on copies, and then rewrites the selected
 * snapshots in place. Pressing OK leads to accept, which fills m_params, m_values and m_palette
 * and closes the dialog only when the checks pass and the user agrees; DoModal then calls Apply,
 * which works from those members. Transform serves both the trial and the real change, so what was
 * checked is what gets written.
 */
#include "docview/history/TransformDlg.h"

#include "controls/dialogs/MultiFileDlg.h"
#include "core/image/FitAspectRect.h"
#include "core/util/Folders.h"
#include "docview/bars/ParamsCtrl.h"
#include "docview/history/RenderingDlg.h"
#include "docview/view/VelmorinView.h"
#include "docview/view/dialogs/FormDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int PathWidthInCharacters = 32;

}  // namespace

CTransformDlg::CTransformDlg(CVelmorinView& view)
    : QDialog(view.window())
    , m_view(view)
    , m_grid(new CParamsCtrl)
    , m_palettePath(new QLineEdit)
    , m_render(new QCheckBox(tr("&Render")))
{
    setObjectName("TransformDlg");
    // CollectParams takes only rows that have a value, so an empty row leaves that parameter of
    // each item alone.
    m_grid->AllowEmptyValues();
    m_palettePath->setObjectName("Palette");
    m_palettePath->setMinimumWidth(fontMetrics().averageCharWidth() * PathWidthInCharacters);
    m_render->setObjectName("Render");
    m_render->setChecked(true);

    auto* label = new QLabel(tr("&Palette:"));
    label->setBuddy(m_palettePath);
    auto* browse = new QToolButton;
    browse->setObjectName("Browse");
    browse->setText(tr("..."));
    browse->setAccessibleName(tr("Browse"));
    connect(browse, &QToolButton::clicked, this, &CTransformDlg::OnBrowse);
    auto* path = new QHBoxLayout;
    path->addWidget(m_palettePath);
    path->addWidget(browse);

    QFormLayout* form = LayOutFormDialog(*this, tr("Transform"));
    form->addRow(m_grid);
    form->addRow(label, path);
    form->addRow(m_render);
    m_grid->setFocus();
}

void CTransformDlg::DoModal()
{
    // Held until Apply has returned, as the selection that CheckSizes tried must still be the one
    // that gets changed.
    const CSlideShow::CHold hold(m_view.GetSlideShow());
    if (exec() == Accepted)
        Apply();
}

void CTransformDlg::OnBrowse()
{
    CMultiFileDlg dialog(
        {.filter = tr("Velmorin Palette Files (*.vmc)|*.vmc|"
                      "Importable Palette Files (*.map, *.pal)|*.map;*.pal|All Files (*.*)|*.*||"),
         .filterIndex = m_filterIndex,
         .defaultExtensions = {".vmc"}},
        &m_view.GetContext().folders.paletteFolder);
    if (!dialog.DoModal())
        return;
    m_filterIndex = dialog.GetFilterIndex();
    m_palettePath->setText(dialog.GetPathName());
}

void CTransformDlg::accept()
{
    // Takes over a value that is still being typed. An editor that remains open means it wasn't
    // accepted, so the dialog stays.
    m_grid->EndEdit(PopupEnd::Commit);
    if (m_grid->GetEditor())
        return;

    CollectParams();
    if (m_params.empty() && m_palettePath->text().isEmpty()) {
        ShowMessage(tr("Specify one or more parameters and/or a palette."));
        return;
    }
    // CheckSizes runs Transform, which needs what CollectParams gathered. The question comes last,
    // so that it is asked only about a change that can go ahead.
    if (LoadPalette() && CheckSizes() &&
        AskQuestion(tr("Transformation can't be undone. Are you sure?"), Buttons::YesNo) == Answer::Yes)
        QDialog::accept();
}

void CTransformDlg::CollectParams()
{
    // A refused attempt leaves its entries behind, and accept may run again.
    m_params.clear();
    for (int row = 0; row < ParamRowCount; ++row) {
        if (m_grid->HasValue(row))
            m_params.push_back(&SnapshotParams()[row]);
    }
    m_values = m_grid->GetSnapshot();
    // Once here, or the view would object to every item, and never cache its image.
    if (m_grid->HasValue(ImgWidthRow))
        m_view.FitImageWidth(m_values);
}

bool CTransformDlg::LoadPalette()
{
    // Clears what an earlier attempt left, so that an empty path means each item keeps its own
    // palette.
    m_palette.reset();
    const QString path = m_palettePath->text();
    if (path.isEmpty())
        return true;
    DPalette& palette = m_palette.emplace();
    if (DPalette::IsPaletteFile(path))
        return palette.Load(path);
    return palette.Import(path, m_view.GetContext().options.GetPaletteImportFlags());
}

bool CTransformDlg::CheckSizes() const
{
    // Working on copies leaves the history untouched if an item is refused. Only items whose size
    // or antialiasing would change are checked; one that already has the new size passes, even if
    // it is over a limit.
    std::vector<CSnapshot> snapshots = m_view.GetHistory().CopySelection();
    return std::ranges::all_of(snapshots, [this](CSnapshot& snapshot) {
        const auto before = std::pair(snapshot.imgSize, snapshot.antialias);
        Transform(snapshot);
        return before == std::pair(snapshot.imgSize, snapshot.antialias) ||
               CParamSetter::CheckSize(snapshot, m_view.GetOptions());
    });
}

void CTransformDlg::Apply()
{
    CHistory& history = m_view.GetHistory();
    for (int index : history.GetSelection()) {
        Transform(*history.GetSnapshot(index));
        if (index == history.GetCurItem())
            history.MarkCurItem(-1);  // The view shows it as it was.
    }
    history.NotifyItemsChanged();
    m_view.GetDocument().SetModifiedFlag();

    // Transform has dropped the cached image of every selected item, and this renders them again.
    // It must follow the loop to see the new values.
    if (m_render->isChecked())
        CRenderingDlg(m_view, CRenderingDlg::Thumbnails::Rebuild).DoModal();
}

void CTransformDlg::Transform(CSnapshot& snapshot) const
{
    const QSize oldSize = snapshot.imgSize;
    // The image goes in any case, since even a new palette makes it stale. The escape times go
    // only if at least one parameter isn't a coloring one; otherwise they can be colored again
    // without a new calculation.
    snapshot.cachedImage.Release();
    for (const SnapshotParam* param : m_params) {
        if (!param->IsColoring())
            snapshot.escTimes.Release();
        param->set(snapshot, param->get(m_values));
    }
    if (m_palette)
        snapshot.palette = *m_palette;

    // Both rectangles belong to the old size, so one is fitted anew and the other emptied. Writing
    // the same size again keeps them.
    if (snapshot.imgSize != oldSize) {
        snapshot.thumbRect = FitAspectRect({{}, m_view.GetThumbSize()}, snapshot.imgSize);
        snapshot.zoomRect = {};
    }
}
