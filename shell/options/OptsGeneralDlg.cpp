/*
 * Builds the page for undo levels, image caching, escape times and the default snapshot. All
 * values live in the options record; only the snapshot needs a binding of its own, because its
 * path is checked before it is stored.
 */
#include "shell/options/OptsGeneralDlg.h"

#include "controls/dialogs/FieldValidation.h"
#include "controls/dialogs/MultiFileDlg.h"
#include "core/util/Folders.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

COptsGeneralDlg::COptsGeneralDlg(CFolders& folders)
    : COptionsPage("General", tr("General"))
{
    // Clearing the "Unlimited" box puts 100 in the field as a start.
    constexpr int ProposedUndoLevels = 100;
    AddAutoInt("UndoLevels", tr("&Undo levels:"),
               {.value = &COptionsInfo::undoLevels,
                .limits = COptionsInfo::UndoLevelsLimits,
                .isAuto = &COptionsInfo::undoUnlimited,
                .checkText = tr("Unlimited"),
                .autoValue = COptionsInfo::UnlimitedUndo,
                .proposal = ProposedUndoLevels});
    AddDefaultSnapshot(folders);
    AddCheck("CacheImages", tr("&Cache full-size images in history"), &COptionsInfo::cacheImages);
    AddCheck("SaveEscTimes", tr("&Save escape times"), &COptionsInfo::saveEscTimes);
}

void COptsGeneralDlg::AddDefaultSnapshot(CFolders& folders)
{
    auto* path = new QLineEdit;
    path->setObjectName("DefSnapshot");
    auto* browse = new QPushButton(tr("&Browse..."));
    browse->setObjectName("Browse");
    AddRow(tr("&Default snapshot:"), path, browse);

    // The slot keeps a reference to the folders, so they must outlive this page.
    connect(browse, &QPushButton::clicked, this, [path, &folders] {
        CMultiFileDlg dialog({.filter = tr("Velmorin Snapshots (*.vms)|*.vms|All Files (*.*)|*.*||"),
                              .defaultExtensions = {".vms"}},
                             &folders.docFolder);
        // A cancelled dialog leaves the typed path as it was.
        if (dialog.DoModal())
            path->setText(dialog.GetPathName());
    });
    Bind([path](COptionsInfo& options) { path->setText(options.defSnapshot); },
         [path](COptionsInfo& options) {
             // An empty path passes, for no default snapshot. A path to nothing is refused, and
             // the record's field is then left unchanged.
             if (!path->text().isEmpty() && !QFileInfo::exists(path->text())) {
                 FailField(*path, tr("Default snapshot was not found."));
                 return false;
             }
             options.defSnapshot = path->text();
             return true;
         });
}
