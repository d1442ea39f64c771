/*
 * Fills the view's command target with the commands for image size, quality, antialiasing and
 * fractal type. The first three share one template: presets, a custom dialog and recent values all
 * end in the same function, which calls the view's setter and then names the undo step. The recent
 * lists are fed from the view's ParamsChanged signal instead of by the commands, so values set
 * elsewhere get in as well.
 */
#include "controls/command/RecentItemList.h"
#include "docview/view/VelmorinView.h"
#include "docview/view/ViewCommands.h"
#include "docview/view/dialogs/AntialiasDlg.h"
#include "docview/view/dialogs/ImageSizeDlg.h"
#include "docview/view/dialogs/QualityDlg.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// A parameter that has a menu of presets, a dialog for other values, and a list of the recent ones.
template <class Value>
struct PresetMenu {
    Value CSnapshot::*field;
    // Returns false when the view refuses the value; no undo step is named then.
    bool (CVelmorinView::*set)(Value);
    UndoCode code;
    // In the order of the command ids that start at `firstPreset`, since a command's index picks
    // the entry.
    std::vector<Value> presets;
    CommandId firstPreset;
    CommandId custom;
    CommandId firstRecent;
    CommandId lastRecent;
    CRecentItemList& recent;
    // Writes the recent entries and reads them back, so it must work in both directions.
    const char* format;  ///< Of a recent value.
};

QString ToText(const char* format, int value)
{
    return FormatText(format, value);
}

QString ToText(const char* format, QSize size)
{
    return FormatText(format, size.width(), size.height());
}

bool FromText(const QString& text, const char* format, int& value)
{
    return ScanText(text, format, &value) == 1;
}

// Both numbers must be read; text that yields only a width is rejected.
bool FromText(const QString& text, const char* format, QSize& size)
{
    return ScanText(text, format, &size.rwidth(), &size.rheight()) == 2;
}

// The handlers outlive this call, so they hold their own copies of `menu`, whose `recent` still
// refers to the shared list.
template <class Dialog, class Value>
void AddPresetMenu(CVelmorinView& view, const PresetMenu<Value>& menu, Value (Dialog::*getResult)() const)
{
    // Refers to the field inside the view's snapshot and is read anew on each use. GetSnapshot
    // must therefore return a reference to an object that stays in place as long as the handlers
    // do.
    const Value& current = view.GetSnapshot().*menu.field;
    // Choosing the value that is already set does nothing, so it starts no render and names no
    // undo step.
    const auto choose = [&view, &current, menu](Value value) {
        if (value != current && (view.*menu.set)(value))
            view.SetPendingUndo(menu.code);
    };

    CCommandTarget& commands = view.GetCommandTarget();
    // The range includes its last id: four presets take `firstPreset` to `firstPreset` + 3.
    commands.AddRange(
        menu.firstPreset, menu.firstPreset + (int(menu.presets.size()) - 1),
        [=](int index) { choose(menu.presets[index]); },
        [menu, &current](CCmdUI& ui) { ui.SetRadio(menu.presets[ui.Index()] == current); });
    commands.Add(menu.custom, [&view, &current, choose, getResult] {
        Dialog dialog(current, &view);
        if (dialog.exec() == QDialog::Accepted)
            choose((dialog.*getResult)());
    });
    commands.AddRange(
        menu.firstRecent, menu.lastRecent,
        [=](int index) {
            if (Value value{}; FromText(menu.recent.Items().value(index), menu.format, value))
                choose(value);
        },
        [menu, &current](CCmdUI& ui) {
            // The entries are text, so the current value is formatted the same way to find its
            // entry: an antialias of 6 is compared as "6x".
            menu.recent.UpdateMenu(ui);
            menu.recent.SetRadio(ui, ui.Index(),
                                 menu.recent.Items().value(ui.Index()) == ToText(menu.format, current));
        });

    // However the view comes by another value: from a file, a history item or the Parameters bar, too.
    QObject::connect(&view, &CVelmorinView::ParamsChanged, &view, [menu, &current, last = current]() mutable {
        // `last` is updated on each signal, even when the new value is a preset. Going from 640 x
        // 480 to 700 x 500 adds "700 x 500" once; further signals with that size add nothing, and
        // going back to 640 x 480 adds nothing either.
        if (std::exchange(last, current) != current && std::ranges::count(menu.presets, current) == 0)
            menu.recent.Add(ToText(menu.format, current));
    });
}

}  // namespace

void AddPresetCommands(CVelmorinView& view)
{
    using enum CommandId;
    const ViewContext& context = view.GetContext();
    AddPresetMenu(view,
                  PresetMenu<QSize>{&CSnapshot::imgSize,
                                    &CVelmorinView::SetImageSize,
                                    UndoCode::ImageSize,
                                    {{320, 240}, {640, 480}, {800, 600}, {1024, 768}},
                                    Size320x240,
                                    SizeCustom,
                                    SizeRecentFirst,
                                    SizeRecentLast,
                                    context.recentSizes,
                                    "%d x %d"},
                  &CImageSizeDlg::GetImageSize);
    AddPresetMenu(view,
                  PresetMenu<int>{&CSnapshot::quality,
                                  &CVelmorinView::SetQuality,
                                  UndoCode::Quality,
                                  {128, 1024, 4096},
                                  QualityDraft,
                                  QualityCustom,
                                  QualityRecentFirst,
                                  QualityRecentLast,
                                  context.recentQualities,
                                  "%d"},
                  &CQualityDlg::GetQuality);
    AddPresetMenu(view,
                  PresetMenu<int>{&CSnapshot::antialias,
                                  &CVelmorinView::SetAntialias,
                                  UndoCode::Antialiasing,
                                  {1, 2, 3, 4},
                                  AntialiasNone,
                                  AntialiasCustom,
                                  AntialiasRecentFirst,
                                  AntialiasRecentLast,
                                  context.recentAntialias,
                                  "%dx"},
                  &CAntialiasDlg::GetAntialias);

    const FracType& type = view.GetSnapshot().fracType;
    // The index is cast straight to FracType, so the command ids must follow the order of its
    // enumerators, with the first at 0.
    view.GetCommandTarget().AddRange(
        FractalMandelbrot, FractalMandelbar,
        [&view, &type](int index) {
            if (type == FracType(index))
                return;
            view.SetFractalType(FracType(index));
            view.SetPendingUndo(UndoCode::FractalType);
        },
        [&type](CCmdUI& ui) { ui.SetRadio(type == FracType(ui.Index())); });
}
