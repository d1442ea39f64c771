#pragma once

#include "perform/poster/PosterOrder.h"
#include "perform/poster/PosterProgressDlg.h"

class CFrameServices;

/// The Poster command, and the main window's recording mode while a poster renders. UI thread only.
class CPosterFeature : public QObject {
    Q_OBJECT

public:
    explicit CPosterFeature(CFrameServices& services);

    CPosterProgressDlg& GetProgressDlg() { return m_progress; }

signals:
    /// The user chose to queue this poster instead of starting it. `source` is its document's title.
    void PosterQueued(const PosterOrder& order, const QString& source);

private:
    void OnPoster();

    CFrameServices& m_services;
    CPosterProgressDlg m_progress;
};
