/*
 * Wraps a document and its view in an MDI window that follows the document's title and asks a
 * callback before it closes. A close that is agreed to saves the window's placement under a name
 * shared by these windows, from which ActivateFrame decides whether a sole new window starts
 * maximised.
 */
#include "shell/frame/ChildFrame.h"

#include "controls/dialogs/WindowPlacement.h"
#include "controls/icons/Icons.h"
#include "docview/view/VelmorinView.h"
#include "platform/Settings.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace {

constexpr char PlacementName[] = "ChildFrame";
constexpr double DefaultShareOfArea = 0.8;

}  // namespace

CChildFrame::CChildFrame(std::unique_ptr<CVelmorinDoc> document, std::function<bool(CVelmorinView&)> mayClose)
    : m_document(std::move(document))
    , m_view(std::make_unique<CVelmorinView>(*m_document))
    , m_mayClose(std::move(mayClose))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(LoadIcon(ProgramIconName));
    // The view also becomes a Qt child, but the members go before the base class deletes its
    // children, and the view goes before its document.
    setWidget(m_view.get());

    const auto updateTitle = [this] { setWindowTitle(m_document->GetTitle()); };
    connect(m_document.get(), &CVelmorinDoc::PathChanged, this, updateTitle);
    updateTitle();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ActivateFrame(bool isOnly)
{
    if (isOnly && GetWndShow(SettingsSection, PlacementName) == ShowState::Maximized)
        showMaximized();
    else
        show();
}

void CChildFrame::SetFrameless(bool frameless)
{
    setWindowFlag(Qt::FramelessWindowHint, frameless);
}

QSize CChildFrame::sizeHint() const
{
    return mdiArea() ? mdiArea()->size() * DefaultShareOfArea : QMdiSubWindow::sizeHint();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!m_mayClose(*m_view))
        return event->ignore();
    SaveWnd(SettingsSection, *this, PlacementName);
    // The base class may still refuse, hence the check before Closed is sent.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}
