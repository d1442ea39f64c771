#include "controls/dialogs/MultiFileDlg.h"
#include "core/util/Folders.h"
#include "core/util/PathStr.h"
#include "docview/view/VelmorinView.h"
#include "docview/view/ViewCommands.h"
#include "docview/view/dialogs/BoundsDlg.h"
#include "docview/view/dialogs/CoordsDlg.h"

namespace {

void ZoomCenter(CVelmorinView& view, double factor)
{
    if (view.ZoomCenter(factor))
        view.SetPendingUndo(UndoCode::Zoom);
}

void EditCoordinates(CVelmorinView& view)
{
    CCoordsDlg dialog(view.GetSnapshot(), &view);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (view.SetCoords(dialog.GetCenter(), dialog.GetZoom()))
        view.SetPendingUndo(UndoCode::Coordinates);
}

void EditPlaneBounds(CVelmorinView& view)
{
    CBoundsDlg dialog(view.GetSnapshot(), &view);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (view.SetBounds(dialog.GetBounds()))
        view.SetPendingUndo(UndoCode::Bounds);
}

void ExportImage(CVelmorinView& view)
{
    CMultiFileDlg dialog({.mode = FilePrompt::Mode::Save,
                          .caption = CVelmorinView::tr("Export"),
                          .fileName = GetPathTitle(view.GetDocument().GetTitle()),
                          .filter = CVelmorinView::tr("BMP Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"),
                          .defaultExtensions = {".bmp"}},
                         &view.GetContext().folders.exportFolder);
    if (dialog.DoModal())
        view.SaveImage(dialog.GetPathName());
}

void AddToggle(CVelmorinView& view, CommandId id, bool (CVelmorinView::*get)() const,
               void (CVelmorinView::*set)(bool))
{
    view.GetCommandTarget().Add(
        id, [&view, get, set] { (view.*set)(!(view.*get)()); },
        [&view, get](CCmdUI& ui) { ui.SetCheck((view.*get)()); });
}

}  // namespace

void AddImageCommands(CVelmorinView& view)
{
    using enum CommandId;
    CCommandTarget& commands = view.GetCommandTarget();
    commands.Add(ImageZoomIn, [&view] { ZoomCenter(view, view.GetOptions().zoomStep); });
    commands.Add(ImageZoomOut, [&view] { ZoomCenter(view, 1 / view.GetOptions().zoomStep); });
    commands.Add(EditCoords, [&view] { EditCoordinates(view); });
    commands.Add(EditBounds, [&view] { EditPlaneBounds(view); });
    commands.Add(FileExport, [&view] { ExportImage(view); });
    AddToggle(view, ViewGrid, &CVelmorinView::IsGridShown, &CVelmorinView::ShowGrid);
    AddToggle(view, ViewFitInWindow, &CVelmorinView::IsFitInWindow, &CVelmorinView::SetFitInWindow);
    AddToggle(view, PaletteCycleColors, &CVelmorinView::IsColorCycling, &CVelmorinView::SetColorCycling);
}
