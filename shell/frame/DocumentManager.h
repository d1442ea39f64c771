#pragma once

#include "controls/command/RecentItemList.h"

#include <QMdiArea>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class CChildFrame;
class CCommandTarget;
class CVelmorinDoc;
class CVelmorinView;
class QMainWindow;
struct ViewContext;

/// The open documents, each with its view in a window of its own, and the commands that make, open, save,
/// arrange and close them. Every operation reports its own failure. UI thread only.
class CDocumentManager : public QObject {
    Q_OBJECT

public:
    CDocumentManager(QMainWindow& window, const ViewContext& context, CCommandTarget& target);
    ~CDocumentManager() override;

    // These return the view, which is now the current one, or null.
    CVelmorinView* NewDocument();
    /// A file that is open already is only activated.
    CVelmorinView* OpenDocumentFile(const QString& path);
    /// Always in a window of its own, and without a trace in the other documents or the recent files.
    CVelmorinView* OpenAside(const QString& path);

    CVelmorinView* GetCurrentView() const { return m_currentView; }
    std::vector<CVelmorinView*> GetViews() const;  ///< Oldest first.
    /// The view whose window is uppermost at that point, or null.
    CVelmorinView* GetViewAt(const QPoint& screenPoint) const;
    void Activate(CVelmorinView& view);

    /// Closes the view's window as the user would. False when a guard or the user kept it open.
    bool Close(CVelmorinView& view);
    /// Asked before a document's window closes, and before the question about its changes.
    void AddCloseGuard(std::function<bool(CVelmorinView&)> mayClose);
    /// Offers to save each modified document. False when the user cancels.
    bool SaveAllModified();
    void CloseAll();    ///< Without questions.
    void DestroyAll();  ///< The same, and the views are gone on return.

    /// While it is on, the current view fills the whole area.
    void SetFullScreen(bool on);

signals:
    /// Sent before the view shows anything, and before it becomes the current one.
    void ViewAdded(CVelmorinView& view);
    /// The view is still whole, but no longer the current one.
    void ViewRemoved(CVelmorinView& view);
    /// Null only when the last document has closed.
    void CurrentViewChanged(CVelmorinView* view);
    /// The current view's snapshot changed, or another view became the current one.
    void ViewParamsChanged(CVelmorinView& view);
    /// The view's document has a new title.
    void TitleChanged(CVelmorinView& view);
    /// The user chose the file in the Open chooser.
    void FileChosen(const QString& path);

private:
    void AddCommands(CCommandTarget& target);
    void OnFileOpen();
    void OnOpenRecent(int index);
    CVelmorinView* AddFrame(std::unique_ptr<CVelmorinDoc> document);
    void OnFrameClosed(CChildFrame& frame);
    bool MayClose(CVelmorinView& view);
    void SetCurrentView(CVelmorinView* view);
    void UpdateTitle();
    CChildFrame* FindFrame(const CVelmorinView* view) const;
    CChildFrame* FindFrame(const QString& path) const;

    QMainWindow& m_window;
    const ViewContext& m_context;
    QMdiArea m_area;
    std::vector<CChildFrame*> m_frames;
    CVelmorinView* m_currentView = nullptr;
    QPointer<CChildFrame> m_startupFrame;  ///< Gives way to the first file that is opened.
    std::vector<std::function<bool(CVelmorinView&)>> m_closeGuards;
    CRecentItemList m_recentFiles;
    int m_untitledCount = 0;
    int m_openFilterIndex = 1;
    bool m_hadDocument = false;
    bool m_discarding = false;
    bool m_fullScreen = false;
    Qt::WindowStates m_stateBeforeFullScreen;
};
