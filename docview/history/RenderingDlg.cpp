/*
 * Renders the selected history items one after another behind a modal progress dialog, and exports
 * them or rebuilds their thumbnails on request. DoModal collects the snapshots and Run starts the
 * event loop. RenderNext then shows an item, OnFrameRendered notices when it is complete, and
 * FinishItem uses it and schedules the next RenderNext. m_position is the item in work, and
 * m_waiting is true only while its frame is awaited.
 */
#include "docview/history/RenderingDlg.h"

#include "core/util/PathStr.h"
#include "docview/view/VelmorinView.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BarWidthInCharacters = 45;

// The Cancel button closes the dialog through reject, and Run casts exec's result straight to
// Result.
static_assert(int(CRenderingDlg::Result::Cancel) == QDialog::Rejected);

}  // namespace

CRenderingDlg::CRenderingDlg(CVelmorinView& view, Thumbnails thumbnails)
    : QDialog(view.window())
    , m_view(view)
    , m_thumbnails(thumbnails)
    , m_progress(new QProgressBar)
    , m_status(new QLabel)
{
    setObjectName("RenderingDlg");
    setWindowTitle(tr("Rendering..."));
    m_progress->setObjectName("Progress");
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(fontMetrics().averageCharWidth() * BarWidthInCharacters);
    m_status->setObjectName("Status");
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(m_status, 1);
    row->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(m_progress);
    column->addLayout(row);

    connect(&view, &CVelmorinView::FrameRendered, this, &CRenderingDlg::OnFrameRendered);
}

// Switches the batch to exporting, so it has to be called before DoModal.
void CRenderingDlg::SetExportNames(const QString& folder, const QString& title)
{
    m_export = {folder, title};
}

// Needs a new dialog for each batch, as m_items and m_position carry on from their last values.
CRenderingDlg::Result CRenderingDlg::DoModal()
{
    const CHistory& history = m_view.GetHistory();
    for (int index : history.GetSelection())
        m_items.push_back(history.GetSnapshot(index));

    const bool mustRender = std::ranges::any_of(
        m_items, [this](const CRefPtr<CSnapshot>& item) { return NeedsRendering(*item); });
    // An export saves each image as soon as it is rendered and so can do without the cache.
    if (mustRender && !m_export && !m_view.GetContext().options.cacheImages) {
        ShowMessage(tr("Can't render multiple items, because image caching is disabled.\n"
                       "Check 'Cache full size images in history' in the Options dialog."));
        return Result::Abort;
    }

    // Either would change the image between its render and its use.
    const CSlideShow::CHold hold(m_view.GetSlideShow());
    const bool wasCycling = m_view.IsColorCycling();
    m_view.SetColorCycling(false);

    const int previous = history.GetCurItem();
    // With everything cached and nothing to export, the dialog isn't opened at all.
    const Result result = mustRender || m_export ? Run() : Result::Ok;
    if (result == Result::Ok)
        ShowAnchor(previous);
    else
        m_view.CancelRender();
    m_view.SetColorCycling(wasCycling);
    return result;
}

bool CRenderingDlg::NeedsRendering(const CSnapshot& snapshot) const
{
    return !snapshot.cachedImage || (!snapshot.escTimes && m_view.GetContext().options.saveEscTimes);
}

CRenderingDlg::Result CRenderingDlg::Run()
{
    m_progress->setRange(0, int(m_items.size()));
    m_progress->setValue(0);
    QTimer::singleShot(0, this, &CRenderingDlg::RenderNext);
    const auto result = Result(exec());
    // A frame that arrives after the dialog has closed must not finish an item.
    m_waiting = false;
    return result;
}

void CRenderingDlg::RenderNext()
{
    const int count = int(m_items.size());
    if (!isVisible())
        return;  // Canceled between two items.
    // Comes before the percentage, which would divide by zero for an empty batch.
    if (m_position == count)
        return done(int(Result::Ok));

    m_status->setText(
        tr("%1 of %2 (%3%)").arg(m_position).arg(count).arg(std::lround(m_position * 100.0 / count)));
    PrepareCaches(*m_items[m_position]);
    if (!m_view.ShowHistorySnapshot(m_items[m_position], true))
        return done(int(Result::Abort));
    // Set only after the call, so that signals sent during it are ignored. The direct call below
    // then finishes an item that needed no rendering; otherwise the signal does.
    m_waiting = true;
    OnFrameRendered();
}

void CRenderingDlg::PrepareCaches(CSnapshot& snapshot) const
{
    // Has to come before the check below: borrowed escTimes can make a render unnecessary and so
    // save the cached image from being released.
    if (m_position > 0) {
        const CSnapshot& previous = *m_items[m_position - 1];
        if (previous.escTimes && previous.EqualExceptColoring(snapshot))
            snapshot.escTimes = previous.escTimes;
    }
    if (!m_export && NeedsRendering(snapshot))
        snapshot.cachedImage.Release();
}

void CRenderingDlg::OnFrameRendered()
{
    if (m_waiting && isVisible() && !m_view.IsRendering()) {
        // Cleared first, because FinishItem may open a message box, whose event loop can deliver
        // further frames.
        m_waiting = false;
        FinishItem();
    }
}

void CRenderingDlg::FinishItem()
{
    CHistory& history = m_view.GetHistory();
    const CRefPtr<CSnapshot>& item = m_items[m_position];
    // Looked up by snapshot, not by a stored index.
    history.MarkCurItem(history.Find(item));
    if (const Result result = m_export ? ExportItem() : Result::Ok; result != Result::Ok)
        return done(int(result));
    if (m_thumbnails == Thumbnails::Rebuild && m_view.MakeThumbnail(*item))
        history.NotifyItemsChanged();

    m_progress->setValue(++m_position);
    // By way of the event loop, so that Cancel also works among items that are all cached.
    QTimer::singleShot(0, this, &CRenderingDlg::RenderNext);
}

// Files are numbered by position in the batch, from 0: the fourth item of "Zoom" becomes
// Zoom00000003.bmp. Answering No skips the file but uses up its number, and the batch goes on;
// Cancel ends it.
CRenderingDlg::Result CRenderingDlg::ExportItem()
{
    CPathStr path = m_export->folder;
    path.Append(m_export->title + FormatText("%08d.bmp", m_position));
    if (QFileInfo::exists(path)) {
        const Answer answer = AskQuestion(tr("%1 already exists.\nDo you want to replace it?").arg(path),
                                          Buttons::YesNoCancel, Answer::No);
        if (answer != Answer::Yes)
            return answer == Answer::No ? Result::Ok : Result::Cancel;
    }
    return m_view.SaveImage(path) ? Result::Ok : Result::Abort;
}

// Shows the item at the selection mark, or the batch's first item if there is no mark.
void CRenderingDlg::ShowAnchor(int previous)
{
    CHistory& history = m_view.GetHistory();
    int anchor = history.GetSelectionMark();
    if (anchor < 0 && !m_items.empty())
        anchor = history.Find(m_items.front());
    // Undo leads back to the item that was shown before the batch, not to the last one of it.
    history.MarkCurItem(previous);
    // The undo state notes the current item when it is saved, which is why `previous` is marked
    // before this and the anchor is shown after it.
    if (anchor != previous)
        m_view.NotifyUndoableEdit(UndoCode::RenderHistory);
    history.MarkCurItem(-1);
    history.ShowItem(anchor, CHistory::Undoable::No);
}
