/*
 * Sets up a CMultiFileDlg for saving, with one default extension for each type in the filter and
 * in the same order, so that the chosen type's index finds its extension.
 */
#include "controls/dialogs/SaveAsDlg.h"

#include "controls/dialogs/FileFilter.h"

namespace {

QList<QString> ExtensionsOf(const QString& filter)
{
    QList<QString> extensions;
    for (const FilterEntry& type : ParseFileFilter(filter)) {
        // Drops the star: "*.vmc;*.x" gives ".vmc". "*.*" leaves ".*", which becomes an empty
        // entry to keep the positions aligned.
        const QString extension = type.patterns.first().mid(1);
        extensions.append(extension.contains(u'*') ? QString() : extension);
    }
    return extensions;
}

}  // namespace

CSaveAsDlg::CSaveAsDlg(const QString& fileName, const QString& filter, int filterIndex, QString* folder)
    : CMultiFileDlg({.mode = FilePrompt::Mode::Save,
                     .fileName = fileName,
                     .filter = filter,
                     .filterIndex = filterIndex,
                     .defaultExtensions = ExtensionsOf(filter)},
                    folder)
{
}
