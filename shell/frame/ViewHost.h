#pragma once

#include "controls/command/RecentItemList.h"
#include "docview/view/MixerOutput.h"
#include "docview/view/ViewContext.h"
#include "net/engine/ServerList.h"

#include <QObject>

class CCommandTarget;

/// What all views share: the tool, the recent values, the render servers, and the answers to their questions
/// about the recorder and the mixer. UI thread only.
class CViewHost : public QObject, public IViewHost, private IMixerOutput {
    Q_OBJECT

public:
    CViewHost(const COptionsInfo& options, CFolders& folders, CCommandTable& commands,
              CCommandTarget& target);
    ~CViewHost() override;

    const ViewContext& GetContext() const { return m_context; }
    CServerList& GetServers() { return m_servers; }

    // For the features that provide these. Each must outlive the views.
    void SetMixer(const IMixerOutput* mixer) { m_mixer = mixer; }
    void SetRecordList(IRecordList* list) { m_recordList = list; }
    /// Whether a movie is being recorded. A poster puts the window in recording mode too, but not this.
    void SetRecording(bool recording) { m_recording = recording; }

    Tool GetTool() const override { return m_tool; }
    bool IsRecording() const override { return m_recording; }
    IRecordList* GetRecordList() override { return m_recordList; }

signals:
    void ToolChanged();

private:
    void SetTool(Tool tool);

    bool IsActive() const override { return m_mixer && m_mixer->IsActive(); }
    double GetPalTweenTime() const override { return m_mixer ? m_mixer->GetPalTweenTime() : 0; }
    int GetFrameRate() const override;

    CServerList m_servers;
    CRecentItemList m_recentPalettes;
    CRecentItemList m_recentSizes;
    CRecentItemList m_recentQualities;
    CRecentItemList m_recentAntialias;
    ViewContext m_context;
    const IMixerOutput* m_mixer = nullptr;
    IRecordList* m_recordList = nullptr;
    bool m_recording = false;
    Tool m_tool;
};
