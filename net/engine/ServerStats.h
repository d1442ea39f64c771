#pragma once

#include "net/engine/Server.h"

#include <QObject>

#include <vector>

class CNetEngine;

/// The figures of the Servers window, for the listed servers and for the local host, whose done count and
/// queue come from the engine that is on show: a running poster's, else the followed view's. UI thread only.
class CServerStats : public QObject {
    Q_OBJECT

public:
    /// `listed` must outlive this object.
    explicit CServerStats(const std::vector<CServer*>& listed);

    CServer& GetLocalHost() { return m_localHost; }
    const CServer& GetLocalHost() const { return m_localHost; }
    int GetLocalDoneCount() const;
    int GetLocalQueueLength() const;

    /// Follows the active view: its engine (null for none) and the time of its last render.
    void SetView(const CNetEngine* engine, double renderTime);
    void SetLocalThreadCount(int count);
    void SetLocalRenderTime(double seconds);
    /// A view has finished a render of so many rows; `inStrips` when its engine has counted them itself.
    void OnLocalRenderDone(double seconds, int rows, bool inStrips);
    /// The recorded view has finished a frame. The list does the same for the servers' frames.
    void OnFrameDone(double seconds) { OnFrameDone(m_localHost, seconds); }
    void ResetStats();
    /// Works out everybody's progress anew.
    void RefreshProgress();

    // For the server list.
    void OnFrameDone(CServer& server, double seconds);
    void SetProgress(CServer& server, int percent);
    void OnRenderStart(const CNetEngine& engine);
    void OnStartRecording(const CNetEngine* engine, int frameCount);
    void OnStopRecording();
    void OnEngineDestroyed(const CNetEngine& engine);

signals:
    /// Not sent for single strips: a display that wants to follow those looks from time to time.
    void Changed();

private:
    const CNetEngine* GetActiveEngine() const;

    const std::vector<CServer*>& m_listed;
    CServer m_localHost;
    const CNetEngine* m_viewEngine = nullptr;
    const CNetEngine* m_posterEngine = nullptr;
    const CNetEngine* m_recordedEngine = nullptr;  ///< Of the running recording, or of the last one.
    int m_recordedRenderId = 0;                    ///< That engine's when the recording stopped.
    int m_frameCount = 0;
    bool m_recording = false;
};
