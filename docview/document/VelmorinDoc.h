#pragma once

#include "core/snapshot/Snapshot.h"
#include "docview/document/Project.h"
#include "docview/view/ViewContext.h"

#include <QObject>
#include <QString>

#include <optional>

/// The document of one window: a project (.vmp) or a snapshot (.vms). The live state is the view's; the
/// document only carries it from a file to the view's first update, and from the view to a file.
///
///     auto doc = std::make_unique<CVelmorinDoc>(context);
///     if (doc->OnOpenDocument(path)) {              // or OnNewDocument(title)
///         auto view = new CVelmorinView(*doc);      // must go before the document does
///         if (view->OnInitialUpdate()) ...
///
/// Every operation reports its own failure. UI thread only.
class CVelmorinDoc : public QObject {
    Q_OBJECT

public:
    /// What the document asks of its view when it is saved.
    class IView {
    public:
        virtual ~IView() = default;
        virtual const CSnapshot& GetSnapshot() const = 0;
        virtual void ViewToProject(CProject& project) = 0;
    };

    explicit CVelmorinDoc(const ViewContext& context);

    /// For the Open and Save As choosers.
    static QString GetFileFilter();

    void OnNewDocument(const QString& title);
    bool OnOpenDocument(const QString& path);
    bool OnSaveDocument(const QString& path);
    /// Asks for the path when it is empty: Save is DoSave(GetPathName()), Save As is DoSave().
    /// With `replace`, the path becomes the document's.
    bool DoSave(QString path = {}, bool replace = true);
    /// Offers to save changes, if the options say so. False when the document must stay open.
    bool SaveModified();

    /// Absolute; empty while the document is untitled.
    const QString& GetPathName() const { return m_path; }
    /// The file's name, or the title of a new document.
    const QString& GetTitle() const { return m_title; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    const ViewContext& GetContext() const { return m_context; }
    void SetView(IView* view) { m_view = view; }
    /// What was read from the file, if it was of that kind. Each is handed out once.
    std::optional<CProject> TakeProject();
    std::optional<CSnapshot> TakeSnapshot();

signals:
    /// Saved under this path, which is now the document's: for the title and the recent files.
    void PathChanged(const QString& path);

private:
    QString AskSavePath();
    void SetPathName(const QString& path);

    ViewContext m_context;
    IView* m_view = nullptr;
    std::optional<CProject> m_project;
    std::optional<CSnapshot> m_snapshot;
    QString m_path;
    QString m_title;
    bool m_modified = false;
};
