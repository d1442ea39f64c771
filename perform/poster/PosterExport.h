#pragma once

#include "perform/poster/PosterEngine.h"
#include "perform/poster/PosterOrder.h"
#include "perform/record/MovieJob.h"

#include <QObject>

struct COptionsInfo;

/// One export of a poster, from its start or from a pause to the finished bitmap. Destroying it aborts it,
/// and leaves the working file where it is. UI thread only.
class CPosterExport : public QObject {
    Q_OBJECT

public:
    /// Starts the export, or resumes the paused one that has the same path. Throws a CException when it
    /// can't.
    CPosterExport(PosterOrder order, IServerPool& servers, const COptionsInfo& options);

    /// A resumed export has the snapshot that it was paused with.
    const PosterOrder& GetOrder() const { return m_order; }
    int GetRowsDone() const { return m_engine.GetRowsDone(); }

    /// Writes the paused-poster file and stops. When that throws, the export goes on.
    void Pause();
    void Stop();

signals:
    /// Every row is in, and the bitmap is about to be written.
    void Rendered();
    /// It has stopped by itself: done, or with an error.
    void Ended(const RecordOutcome& outcome);

protected:
    void customEvent(QEvent* event) override;

private:
    void LoadPaused();
    void OnRenderDone();
    void Fail(const QString& text);

    PosterOrder m_order;
    CPosterEngine m_engine;
    bool m_running = true;
};
