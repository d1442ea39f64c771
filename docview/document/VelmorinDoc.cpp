/*
 * Moves a document between its file and its view, choosing the snapshot or the project format by
 * the path's extension. Opening parks the loaded value in m_snapshot or m_project until it is
 * taken; saving pulls the state from the view, so it fails while no view is set. DoSave adds the
 * question for a path to OnSaveDocument, and SaveModified adds the question whether to save at
 * all.
 */
#include "docview/document/VelmorinDoc.h"

#include "controls/dialogs/SaveAsDlg.h"
#include "controls/dialogs/StatusMsg.h"
#include "core/util/Folders.h"
#include "core/util/OptionsInfo.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/Prompts.h"

#include <QFileInfo>

#include <utility>

namespace {

bool IsSnapshotPath(const QString& path)
{
    return HasExtension(path, ".vms");
}

}  // namespace

CVelmorinDoc::CVelmorinDoc(const ViewContext& context)
    : m_context(context)
{
}

QString CVelmorinDoc::GetFileFilter()
{
    return tr("Velmorin Project (*.vmp)|*.vmp|Velmorin Snapshot (*.vms)|*.vms||");
}

void CVelmorinDoc::OnNewDocument(const QString& title)
{
    m_title = title;
}

bool CVelmorinDoc::OnOpenDocument(const QString& path)
{
    if (IsSnapshotPath(path)) {
        CSnapshot snapshot;
        if (!snapshot.Load(path))
            return false;
        m_snapshot = snapshot;
    } else {
        CProject project;
        const auto load = [&] {
            const CStatusMsg status(tr("Opening document..."), true);
            CArchive::LoadFile(path, [&](CArchive& archive) { project.Serialize(archive); });
        };
        if (!ReportErrors(load))
            return false;
        m_project = std::move(project);
    }
    // Reached only after a successful load, so a failed open keeps the old path and title.
    SetPathName(path);
    return true;
}

bool CVelmorinDoc::OnSaveDocument(const QString& path)
{
    const auto saveProject = [&] {
        const CStatusMsg status(tr("Saving document..."), true);
        CProject project;
        m_view->ViewToProject(project);
        CArchive::SaveFile(path, [&](CArchive& archive) { project.Serialize(archive); });
    };
    // The test of m_view comes first, since both branches after it use the view.
    if (!m_view || !(IsSnapshotPath(path) ? m_view->GetSnapshot().Save(path) : ReportErrors(saveProject)))
        return false;
    SetModifiedFlag(false);
    return true;
}

bool CVelmorinDoc::DoSave(QString path, bool replace)
{
    if (path.isEmpty())
        path = AskSavePath();
    // A path that is still empty means that the dialog was cancelled.
    if (path.isEmpty() || !OnSaveDocument(path))
        return false;
    if (replace) {
        SetPathName(path);
        emit PathChanged(m_path);
    }
    return true;
}

bool CVelmorinDoc::SaveModified()
{
    if (!m_modified || !m_context.options.saveChgsWarn)
        return true;
    const Answer answer = AskQuestion(tr("Save changes to %1?").arg(m_title), Buttons::YesNoCancel);
    // Yes counts only if the save succeeds, so a cancelled path dialog also returns false; No
    // gives true and Cancel gives false.
    return answer == Answer::Yes ? DoSave(m_path) : answer == Answer::No;
}

void CVelmorinDoc::SetModifiedFlag(bool modified)
{
    m_modified = modified;
}

std::optional<CProject> CVelmorinDoc::TakeProject()
{
    // Moving out of an optional would leave it engaged, so nullopt is put in its place and a
    // second call gets nothing.
    return std::exchange(m_project, std::nullopt);
}

std::optional<CSnapshot> CVelmorinDoc::TakeSnapshot()
{
    return std::exchange(m_snapshot, std::nullopt);
}

QString CVelmorinDoc::AskSavePath()
{
    // These count from 1 in the order of the entries in GetFileFilter, and must change with them.
    constexpr int ProjectFilter = 1;
    constexpr int SnapshotFilter = 2;
    const bool snapshot =
        m_path.isEmpty() ? m_context.options.defDocFmt == DocFormat::Snapshot : IsSnapshotPath(m_path);
    CSaveAsDlg dialog(m_path.isEmpty() ? m_title : m_path, GetFileFilter(),
                      snapshot ? SnapshotFilter : ProjectFilter, &m_context.folders.docFolder);
    return dialog.DoModal() ? dialog.GetPathName() : QString();
}

void CVelmorinDoc::SetPathName(const QString& path)
{
    const QFileInfo file(path);
    m_path = file.absoluteFilePath();
    m_title = file.fileName();
}
