/*
 * Ties the commands that work on a whole selection to their dialogs, and enables them only while
 * the history has a selection. Batch rendering starts from the history's own signal instead of a
 * command.
 */
#include "controls/dialogs/MessageBoxes.h"
#include "core/util/Folders.h"
#include "core/util/PathStr.h"
#include "docview/history/RenderingDlg.h"
#include "docview/history/SnapshotProperties.h"
#include "docview/history/TransformDlg.h"
#include "docview/view/VelmorinView.h"
#include "docview/view/ViewCommands.h"

namespace {

void ExportHistory(CVelmorinView& view)
{
    // A reference into the context, so that the chosen folder is kept there for the next export.
    QString& folder = view.GetContext().folders.exportFolder;
    // Taken before the folder is asked for, so the selection doesn't move between that question
    // and the end of the export.
    const CSlideShow::CHold hold(view.GetSlideShow());
    if (!BrowseForFolder(CVelmorinView::tr("Destination folder for bitmaps"), folder))
        return;
    CRenderingDlg dialog(view);
    dialog.SetExportNames(folder, GetPathTitle(view.GetDocument().GetTitle()) + '_');
    dialog.DoModal();
}

void ShowProperties(const CHistory& history)
{
    for (const CSnapshot& snapshot : history.CopySelection())
        ShowSnapshotProperties(snapshot);
}

}  // namespace

void AddBatchCommands(CVelmorinView& view)
{
    using enum CommandId;
    CCommandTarget& commands = view.GetCommandTarget();
    CHistory& history = view.GetHistory();
    const auto needsSelection = [&history](CCmdUI& ui) { ui.Enable(history.HasSelection()); };

    commands.Add(
        HistoryExport, [&view] { ExportHistory(view); }, needsSelection);
    commands.Add(
        ImageTransform, [&view] { CTransformDlg(view).DoModal(); }, needsSelection);
    commands.Add(
        HistoryProperties, [&history] { ShowProperties(history); }, needsSelection);
    // Naming the view as the context object ends the connection when the view is destroyed.
    QObject::connect(&history, &CHistory::BatchRenderRequested, &view,
                     [&view] { CRenderingDlg(view).DoModal(); });
}
