#include "shell/frame/FileDrops.h"

#include "core/palette/Palette.h"
#include "docview/view/VelmorinView.h"
#include "platform/File.h"
#include "platform/Prompts.h"
#include "shell/frame/DisplayModes.h"
#include "shell/frame/DocumentManager.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

QStringList GetLocalFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

}  // namespace

CFileDrops::CFileDrops(QWidget& window, CDocumentManager& documents, const CDisplayModes& modes)
    : m_window(window)
    , m_documents(documents)
    , m_modes(modes)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool CFileDrops::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
        event->type() != QEvent::Drop)
        return false;
    auto& drop = static_cast<QDropEvent&>(*event);
    const QStringList paths = GetLocalFiles(*drop.mimeData());
    // Never a move, after which the other program would delete the files.
    if (paths.isEmpty() || !drop.possibleActions().testFlag(Qt::CopyAction))
        return false;

    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    // Later, so that the other program need not wait while we load and ask.
    if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, paths] { OnDropFiles(paths); });
    return true;
}

void CFileDrops::OnDropFiles(const QStringList& paths)
{
    m_window.activateWindow();
    for (const QString& path : paths) {
        if (!HasExtension(path, ".vmc"))
            m_documents.OpenDocumentFile(path);
        else if (CVelmorinView* view = m_documents.GetCurrentView(); view && !m_modes.IsRecordingMode())
            emit PaletteDropped(*view, path, false);
    }
}

bool CFileDrops::DropPalette(const QString& path, std::optional<QPoint> screenPoint)
{
    CVelmorinView* view = screenPoint ? m_documents.GetViewAt(*screenPoint) : nullptr;
    if (!view)
        view = m_documents.GetCurrentView();
    if (!view)
        return false;
    if (m_modes.IsRecordingMode()) {
        ShowMessage(tr("Can't change palette while recording."));
        return false;
    }
    emit PaletteDropped(*view, path, !DPalette::IsPaletteFile(path));
    return true;
}
