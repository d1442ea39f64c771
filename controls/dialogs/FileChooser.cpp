/*
 * Turns a FilePrompt into a configured QFileDialog and reads the user's picks back as a
 * FileChoice. The constructor's order matters: the default extension depends on the selected
 * filter, and the proposed name depends on that extension. Afterwards the signals for a changed
 * filter or highlight keep the extension up to date, and a highlight also goes to the prompt's
 * callback.
 */
#include "controls/dialogs/FileChooser.h"

#include "controls/dialogs/FileFilter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>

#include <algorithm>

namespace {

// Qt takes the patterns from the description's brackets, and its "*.*" would miss names without a dot.
QStringList NameFilters(const QString& filter)
{
    QStringList filters;
    for (const FilterEntry& type : ParseFileFilter(filter)) {
        const QString patterns = type.patterns.join(u' ').replace(u"*.*"_qs, u"*"_qs);
        // The description loses its own brackets, so "All Files (*.*)|*.*" becomes "All Files (*)"
        // and "Text|*.a;*.b" becomes "Text (*.a *.b)".
        filters.append(u"%1 (%2)"_qs.arg(type.description.section(u" ("_qs, 0, 0), patterns));
    }
    return filters;
}

}  // namespace

CFileChooser::CFileChooser(const FilePrompt& prompt, QWidget* parent)
    : QFileDialog(parent)
    , m_prompt(prompt)
{
    setObjectName(u"FileChooser"_qs);
    const bool saving = prompt.mode == FilePrompt::Mode::Save;
    // The desktop's own chooser asks about overwriting before the extension is added, so about the wrong
    // file.
    setOption(DontUseNativeDialog, saving || prompt.preview != nullptr);
    setAcceptMode(saving ? AcceptSave : AcceptOpen);
    setFileMode(saving ? AnyFile : prompt.mode == FilePrompt::Mode::Open ? ExistingFile : ExistingFiles);
    if (!prompt.caption.isEmpty())
        setWindowTitle(prompt.caption);
    if (!prompt.folder.isEmpty() && QFileInfo(prompt.folder).isDir())
        setDirectory(prompt.folder);
    if (const QStringList filters = NameFilters(prompt.filter); !filters.isEmpty()) {
        setNameFilters(filters);
        // filterIndex counts from 1; 0 or a number past the end selects the first type.
        selectNameFilter(filters.value(prompt.filterIndex - 1, filters.first()));
    }
    UpdateDefaultExtension();
    ProposeName();
    if (prompt.preview)
        AddPreviewBox();

    // Connected after the set-up, so that nothing done above reaches the prompt's callback.
    connect(this, &QFileDialog::filterSelected, this, &CFileChooser::UpdateDefaultExtension);
    connect(this, &QFileDialog::currentChanged, this, &CFileChooser::OnFileNameChange);
}

FileChoice CFileChooser::GetChoice() const
{
    return {selectedFiles(), TypeIndex() + 1};
}

int CFileChooser::TypeIndex() const
{
    // Without filters indexOf gives -1, which is raised to 0, so GetChoice still reports type 1.
    return std::max(0, static_cast<int>(nameFilters().indexOf(selectedNameFilter())));
}

void CFileChooser::ProposeName()
{
    QString name = m_prompt.fileName;
    if (name.isEmpty())
        return;
    // Spelt out, since Qt would take the ".5" of a title such as "Zoom 1.5" for an extension.
    const bool hasKnownType =
        std::ranges::any_of(ParseFileFilter(m_prompt.filter), [&](const FilterEntry& type) {
            // A "*.*" type would match a title with a dot in it and keep the extension from being
            // added.
            return !type.patterns.contains(u"*.*"_qs) &&
                   QDir::match(type.patterns, QFileInfo(name).fileName());
        });
    // Qt strips the leading dot from a default suffix, so ".vmc" comes back as "vmc" and needs its
    // dot again.
    if (acceptMode() == AcceptSave && !hasKnownType && !defaultSuffix().isEmpty())
        name += u'.' + defaultSuffix();
    selectFile(name);
}

void CFileChooser::UpdateDefaultExtension()
{
    const QList<QString>& extensions = m_prompt.defaultExtensions;
    // A file that is picked for opening is meant as it is, even without an extension.
    const bool picked = acceptMode() == AcceptOpen && QFileInfo(m_highlighted).isFile() &&
                        QFileInfo(m_highlighted).suffix().isEmpty();
    // A type without an extension of its own in the list takes the first one; an empty list gives
    // no suffix.
    setDefaultSuffix(picked ? QString() : extensions.value(TypeIndex(), extensions.value(0)));
}

void CFileChooser::AddPreviewBox()
{
    auto* box = new QCheckBox(tr("&Preview"), this);
    box->setObjectName(u"Preview"_qs);
    box->setChecked(*m_prompt.preview);
    connect(box, &QCheckBox::toggled, this, [this](bool on) {
        *m_prompt.preview = on;
        // Shows the file that is highlighted already, without waiting for the next highlight. The
        // flag is set first because the callback from EnablePreview tests it.
        if (on)
            OnFileNameChange(m_highlighted);
    });
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(box, grid->rowCount(), 1);
    else
        layout()->addWidget(box);
}

void CFileChooser::OnFileNameChange(const QString& path)
{
    // Stored first, since UpdateDefaultExtension reads it.
    m_highlighted = path;
    UpdateDefaultExtension();
    if (m_prompt.onHighlight && !path.isEmpty())
        m_prompt.onHighlight(path);
}
