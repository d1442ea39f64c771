#include "perform/poster/PosterExport.h"

#include "controls/dialogs/StatusMsg.h"
#include "core/util/OptionsInfo.h"
#include "perform/poster/PausedPoster.h"

#include <QFile>

CPosterExport::CPosterExport(PosterOrder order, IServerPool& servers, const COptionsInfo& options)
    : m_order(std::move(order))
    , m_engine(servers)
{
    if (!m_engine.Create(this, options.GetThreadCount()))
        throw CException(tr("Can't launch rendering engine."));
    m_engine.SetUseSSE2(options.useSSE2);
    if (QFile::exists(m_order.GetPausedPath()))
        LoadPaused();
    m_order.Check();
    m_engine.Start(m_order);
    // Its row map is out of date from here on.
    QFile::remove(m_order.GetPausedPath());
}

void CPosterExport::LoadPaused()
{
    const CStatusMsg status(tr("Resuming poster..."), true);
    PausedPoster paused;
    CArchive::LoadFile(m_order.GetPausedPath(), [&](CArchive& archive) { paused.Serialize(archive); });
    m_order.snapshot = paused.snapshot;
    m_order.Check();
    if (!m_engine.Resume(m_order, std::move(paused.rowMap)))
        throw CException(tr("Can't resume poster."));
}

void CPosterExport::Pause()
{
    const CStatusMsg status(tr("Pausing poster..."), true);
    const CRowFile::RowMap& rowMap = m_engine.FlushRows();
    PausedPoster paused{m_order.snapshot, {rowMap.begin(), rowMap.end()}};
    CArchive::SaveFile(m_order.GetPausedPath(), [&](CArchive& archive) { paused.Serialize(archive); });
    Stop();
}

void CPosterExport::Stop()
{
    m_running = false;
    m_engine.Stop();
}

void CPosterExport::customEvent(QEvent* event)
{
    if (!m_running)
        return;
    if (const StripDone* strip = CStripDoneMsg::From(event))
        m_engine.OnStripDone(strip->renderer);
    else if (const WriteError* error = CWriteErrorMsg::From(event))
        Fail(error->text);
    else if (CRenderDoneMsg::From(event))
        OnRenderDone();
}

void CPosterExport::OnRenderDone()
{
    emit Rendered();
    try {
        const CStatusMsg status(tr("Writing poster bitmap..."), true);
        m_engine.WriteBitmap(m_order);
    } catch (const CException& error) {
        return Fail(error.GetErrorMessage());
    }
    Stop();
    emit Ended({RecordOutcome::Status::Done});
}

void CPosterExport::Fail(const QString& text)
{
    // A disk that is too full for the bitmap may well take the row map, which saves the night's work.
    try {
        Pause();
    } catch (const CException&) {
        Stop();
    }
    emit Ended({RecordOutcome::Status::Error, text});
}
