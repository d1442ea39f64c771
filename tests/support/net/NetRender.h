#pragma once

#include "net/engine/NetEngine.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <vector>

/// A network engine with the owner that it needs: passes its strips on and notes what else it reports.
class CNetRender : public QObject {
public:
    CNetRender(IServerPool& servers, int threadCount);

    /// In image mode, or in file mode when a file is given.
    void Start(const CSnapshot& snapshot, CRowFile* file = nullptr);
    /// The whole image on the local threads alone.
    void StartLocally(const CSnapshot& snapshot);
    /// Runs the event loop until the engine says that it is done. False when it never does.
    [[nodiscard]] bool Wait();

    /// While they are held, the renderers get no further rows, which leaves the image to the servers.
    void HoldRenderers(bool hold);

    CNetEngine& Engine() { return m_engine; }
    std::vector<uint32_t> GetCounts() const;
    int GetDoneCount() const { return m_doneCount; }
    const QStringList& GetWriteErrors() const { return m_writeErrors; }

protected:
    void customEvent(QEvent* event) override;

private:
    RENDER_INFO Prepare(const CSnapshot& snapshot, CRowFile* file);

    CNetEngine m_engine;
    int m_renderId = 0;
    int m_doneCount = 0;
    bool m_hold = false;
    std::vector<int> m_held;
    QStringList m_writeErrors;
};
