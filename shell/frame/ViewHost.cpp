/*
 * Holds the state the views share and hands it out through one ViewContext. The constructor
 * restores the tool and the recent lists from the settings, and the destructor writes them back.
 * Questions about the mixer go to the one that was set, with fallback answers while there is none.
 */
#include "shell/frame/ViewHost.h"

#include "controls/command/CommandTarget.h"
#include "core/util/OptionsInfo.h"
#include "platform/Settings.h"

namespace {

constexpr char ToolName[] = "CurTool";
constexpr char EntryFormat[] = "%d";

}  // namespace

// m_context is built from the server list and the recent lists, so it must stay declared after
// them.
CViewHost::CViewHost(const COptionsInfo& options, CFolders& folders, CCommandTable& commands,
                     CCommandTarget& target)
    : m_recentPalettes("MRUPalette", EntryFormat, options.maxMRUPalettes, CRecentItemList::Kind::Files)
    , m_recentSizes("MRUImgSize", EntryFormat, options.maxMRUParams)
    , m_recentQualities("MRUQuality", EntryFormat, options.maxMRUParams)
    , m_recentAntialias("MRUAntialias", EntryFormat, options.maxMRUParams)
    , m_context{.host = *this,
                .options = options,
                .folders = folders,
                .commands = commands,
                .servers = m_servers,
                .mixer = *this,
                .recentSizes = m_recentSizes,
                .recentQualities = m_recentQualities,
                .recentAntialias = m_recentAntialias,
                .recentPalettes = m_recentPalettes}
    , m_tool(Tool(
          CSettings::GetInt(SettingsSection, ToolName, int(Tool::Marquee), int(Tool::Hand), int(Tool::Zoom))))
{
    for (CRecentItemList* list : {&m_recentPalettes, &m_recentSizes, &m_recentQualities, &m_recentAntialias})
        list->ReadList();
    // The index is cast straight to Tool, so the commands from ToolHand to ToolZoom must follow
    // the order of its values.
    target.AddRange(
        CommandId::ToolHand, CommandId::ToolZoom, [this](int index) { SetTool(Tool(index)); },
        [this](CCmdUI& ui) { ui.SetRadio(Tool(ui.Index()) == m_tool); });
}

CViewHost::~CViewHost()
{
    CSettings::WriteInt(SettingsSection, ToolName, int(m_tool));
    for (const CRecentItemList* list :
         {&m_recentPalettes, &m_recentSizes, &m_recentQualities, &m_recentAntialias})
        list->WriteList();
}

void CViewHost::SetTool(Tool tool)
{
    m_tool = tool;
    emit ToolChanged();
}

int CViewHost::GetFrameRate() const
{
    // Without a mixer the rate comes from the options, where the other two answers fall back to
    // false and 0.
    return m_mixer ? m_mixer->GetFrameRate() : m_context.options.frameRate;
}
