// What the program gives to every document and view. UI thread only.
#pragma once

class CCommandTable;
class CRecentItemList;
class CServerList;
class IMixerOutput;
class IRecordList;
struct CFolders;
struct COptionsInfo;

/// What the left mouse button does in a view. The numbers are stored in the settings.
enum class Tool { Hand, Marquee, Zoom };

/// What a view must ask of the window around it.
class IViewHost {
public:
    virtual ~IViewHost() = default;

    virtual Tool GetTool() const = 0;
    virtual bool IsRecording() const = 0;
    /// The list of a movie's points, on which history items can be dropped. May be null.
    virtual IRecordList* GetRecordList() = 0;
};

/// Everything named here must outlive the documents and views, which keep a copy of this record.
struct ViewContext {
    IViewHost& host;
    const COptionsInfo& options;  ///< The live options.
    CFolders& folders;
    CCommandTable& commands;  ///< For the context menus.
    CServerList& servers;
    const IMixerOutput& mixer;
    CRecentItemList& recentSizes;
    CRecentItemList& recentQualities;
    CRecentItemList& recentAntialias;
    CRecentItemList& recentPalettes;
};
