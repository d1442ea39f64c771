#pragma once

#include "net/engine/NetEngine.h"
#include "net/engine/RowFile.h"

#include <QCoreApplication>

struct PosterOrder;

/// Renders a poster's rows into its working file, and makes the bitmap of them, with only a few rows in
/// memory at any time. Failures are thrown as CException. UI thread only.
class CPosterEngine : public CNetEngine {
    Q_DECLARE_TR_FUNCTIONS(CPosterEngine)

public:
    using CNetEngine::CNetEngine;
    ~CPosterEngine() override;

    /// Has Start go on with the working file. False when the map does not describe that file.
    bool Resume(const PosterOrder& order, CRowFile::RowMap rowMap);
    /// The order must have passed its check. A CRenderDoneMsg follows when every row is in the file.
    void Start(const PosterOrder& order);
    void Stop();

    /// The row map, once all that it names is on the disk.
    const CRowFile::RowMap& FlushRows();
    /// Deletes the working file when, and only when, the bitmap is complete.
    void WriteBitmap(const PosterOrder& order);

private:
    CRowFile m_file;
    bool m_resumed = false;
};
