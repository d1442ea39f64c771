#include "docview/history/HistoryView.h"
#include "docview/view/VelmorinView.h"
#include "docview/view/ViewCommands.h"
#include "platform/Prompts.h"

#include <algorithm>

namespace {

void AddUndoCommands(CCommandTarget& commands, CHistoryUndo& undo)
{
    const CUndoManager& manager = undo.GetManager();
    commands.Add(
        CommandId::EditUndo, [&undo] { undo.Undo(); },
        [&manager](CCmdUI& ui) {
            ui.Enable(manager.CanUndo());
            ui.SetText(CVelmorinView::tr("&Undo %1").arg(manager.GetUndoTitle()).trimmed());
        });
    commands.Add(
        CommandId::EditRedo, [&undo] { undo.Redo(); },
        [&manager](CCmdUI& ui) {
            ui.Enable(manager.CanRedo());
            ui.SetText(CVelmorinView::tr("&Redo %1").arg(manager.GetRedoTitle()).trimmed());
        });
}

/// A command that drops one of the caches from the selected items.
template <class Cache>
void AddUncacheCommand(CVelmorinView& view, CommandId id, CRefPtr<Cache> CSnapshot::*cache,
                       const QString& question)
{
    CHistory& history = view.GetHistory();
    const auto drop = [&view, &history, cache, question] {
        if (AskQuestion(question, Buttons::OkCancel) != Answer::Ok)
            return;
        for (int index : history.GetSelection())
            (*history.GetSnapshot(index).*cache).Release();
    };
    view.GetCommandTarget().Add(id, drop, [&history, cache](CCmdUI& ui) {
        ui.Enable(std::ranges::any_of(history.GetItems(), [cache](const CHistoryItem& item) {
            return item.selected && *item.snapshot.*cache;
        }));
    });
}

}  // namespace

void AddHistoryCommands(CVelmorinView& view)
{
    using enum CommandId;
    CCommandTarget& commands = view.GetCommandTarget();
    CHistory& history = view.GetHistory();
    const auto needsSelection = [&history](CCmdUI& ui) { ui.Enable(history.HasSelection()); };

    AddUndoCommands(commands, view.GetUndo());
    commands.Add(
        EditCut, [&history] { history.Cut(); }, needsSelection);
    commands.Add(
        EditCopy, [&history] { history.Copy(); }, needsSelection);
    commands.Add(
        EditDelete, [&history] { history.Delete(); }, needsSelection);
    commands.Add(
        EditPaste, [&history] { history.Paste(); }, [](CCmdUI& ui) { ui.Enable(CHistory::CanPaste()); });
    commands.Add(
        EditSelectAll, [&history] { history.SelectAll(); },
        [&history](CCmdUI& ui) { ui.Enable(history.GetCount() > 0); });
    commands.Add(
        ImageRender, [&history] { history.RenderSelected(); },
        [&history](CCmdUI& ui) { ui.Enable(history.CanRenderSelected()); });
    commands.Add(
        HistoryRecord, [&view] { view.GetHistoryView()->RecordSelected(0, true); },
        [&view](CCmdUI& ui) {
            ui.Enable(view.GetHistory().HasSelection() && view.GetContext().host.GetRecordList());
        });
    AddUncacheCommand(view, ImageUncache, &CSnapshot::cachedImage,
                      CVelmorinView::tr("Cached images will be deleted from the selected items.\n"
                                        "This action can't be undone, except by re-rendering."));
    AddUncacheCommand(view, ImageDeleteEscapeTimes, &CSnapshot::escTimes,
                      CVelmorinView::tr("Escape times will be deleted from the selected items.\n"
                                        "This action can't be undone, except by re-rendering."));
}
