#pragma once

#include "controls/command/CommandTable.h"
#include "controls/command/RecentItemList.h"
#include "core/util/Folders.h"
#include "docview/view/MixerOutput.h"
#include "docview/view/VelmorinView.h"
#include "net/engine/ServerList.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

/// A snapshot whose render never ends: it lies on the cusp of the set, where no shortcut helps.
CSnapshot EndlessSnapshot();

/// Documents and views with the test as the program around them: it is their host and their mixer, and routes
/// commands to the view that was made last. Change the public members at any time.
class CViewTest : public testing::Test, public IViewHost, public IMixerOutput {
public:
    CViewTest();
    ~CViewTest() override;

    /// A view of the snapshot, with its first render under way.
    CVelmorinView& StartView(const CSnapshot& snapshot);
    /// The same, rendered: its history holds one item.
    CVelmorinView& NewView(const CSnapshot& snapshot = SampleSnapshot());
    /// An empty path makes a new document. Null when it does not open. A render may be under way.
    CVelmorinView* OpenView(const QString& path);
    /// The view that was made last.
    CVelmorinView& View() { return *m_windows.back().view; }
    void CloseView();

    /// Waits until View() has stopped rendering.
    void WaitForRender();
    /// Waits likewise, and copies what the view shows.
    QImage Image();
    /// Runs a command, which must be enabled, and waits for the render that it starts.
    void Command(CommandId id);

    Tool GetTool() const override { return tool; }
    bool IsRecording() const override { return recording; }
    IRecordList* GetRecordList() override { return recordList; }
    bool IsActive() const override { return mixerActive; }
    double GetPalTweenTime() const override { return 0; }
    int GetFrameRate() const override { return options.frameRate; }

    Tool tool = Tool::Marquee;
    bool recording = false;
    bool mixerActive = false;
    IRecordList* recordList = nullptr;
    COptionsInfo options;  ///< With two threads.
    CFolders folders;
    CCommandTable commands;
    CServerList servers;
    CRecentItemList recentSizes{"MRUImgSize", "%d", 4};
    CRecentItemList recentQualities{"MRUQuality", "%d", 4};
    CRecentItemList recentAntialias{"MRUAntialias", "%d", 4};
    CRecentItemList recentPalettes{"MRUPalette", "%d", 4, CRecentItemList::Kind::Files};
    const ViewContext context{*this, options,     folders,         commands,        servers,
                              *this, recentSizes, recentQualities, recentAntialias, recentPalettes};

private:
    struct Window {
        std::unique_ptr<CVelmorinDoc> document;
        std::unique_ptr<CVelmorinView> view;
    };

    std::vector<Window> m_windows;
};
