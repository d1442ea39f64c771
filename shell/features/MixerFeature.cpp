/*
 * Owns the mixer and lends it to the rest of the frame. The constructor loads the mixer's settings
 * and registers the bar, the options page, the host's mixer and the exclusive mode; the destructor
 * saves the settings and withdraws the last two. All changes of exclusive mode go through
 * SetExclusive, which brings accelerators, monitor cover and views up to date.
 */
#include "shell/features/MixerFeature.h"

#include "docview/view/VelmorinView.h"
#include "perform/mixer/MixMainDlg.h"
#include "perform/mixer/MixerDlg.h"
#include "shell/frame/FrameServices.h"

#include <QMainWindow>

// The dialog works on m_mixer and the bar holds the dialog, so the three must stay declared in
// this order.
CMixerFeature::CMixerFeature(CFrameServices& services)
    : m_services(services)
    , m_mixer(services.options, services.window)
    , m_dialog(new CMixerDlg(
          m_mixer, [&services](const QString& path) { return services.documents.OpenDocumentFile(path); }))
    , m_bar("MixerBar", tr("Mixer"), m_dialog)
{
    tagMIXER_INFO info;
    info.ReadSettings();
    m_mixer.ApplyInfo(info);

    services.bars.Add(Bar::Mixer, m_bar);
    services.optionsDlg.AddPage(OptionsPage::Output, m_page);
    services.host.SetMixer(&m_mixer);
    services.modes.SetExclusiveMode(this);
    services.target.Add(
        CommandId::ViewExclusive, [this] { SetExclusive(!m_mixer.IsActive()); },
        [this](CCmdUI& ui) {
            ui.Enable(m_services.documents.GetCurrentView());
            ui.SetCheck(m_mixer.IsActive());
        });

    FollowDocuments();
    connect(&m_mixer.GetDisplay(), &CDirectDrawDisplay::CloseRequested, this, [this] { LeaveExclusive(); });
    connect(&services.optionsDlg, &COptionsDlg::DefaultsRestored, m_dialog, &CMixerDlg::RestoreDefaults);
}

CMixerFeature::~CMixerFeature()
{
    m_mixer.GetInfo().WriteSettings();
    // The host and the modes hold plain pointers to this object and its mixer, which would dangle
    // after this.
    m_services.modes.SetExclusiveMode(nullptr);
    m_services.host.SetMixer(nullptr);
}

void CMixerFeature::FollowDocuments()
{
    const CDocumentManager* documents = &m_services.documents;
    CMixMainDlg* page = &m_dialog->GetMainPage();
    connect(documents, &CDocumentManager::ViewAdded, page, &CMixMainDlg::AddView);
    connect(documents, &CDocumentManager::TitleChanged, page, &CMixMainDlg::UpdateViewCombos);
    connect(documents, &CDocumentManager::ViewRemoved, this, [this, page](const CVelmorinView& view) {
        // The page has to drop the view first, because the test below looks at what is then left
        // in channel 0.
        page->RemoveView(view);
        if (!m_mixer.GetChannelView(0))
            LeaveExclusive();
    });
}

bool CMixerFeature::SetExclusive(bool on, std::optional<CMixer::tagDISPLAY_MODE> mode)
{
    // Asking for the present state counts as success and emits nothing, so ExclusiveLeft comes
    // once for each time the mode ends.
    if (on == m_mixer.IsActive())
        return true;
    if (!on)
        m_mixer.Destroy();
    else if (!m_mixer.SetActive(m_page.GetSelectedDevice(), mode))
        return false;

    // Both values are read after the switch and describe the new state. On a second monitor, for
    // example, the accelerators get false and CoverMonitor gets true.
    m_services.modes.SetExclusiveAccelerators(IsExclusiveOnMainMonitor());
    m_services.modes.CoverMonitor(m_mixer.IsOnOtherMonitor());
    for (CVelmorinView* view : m_services.documents.GetViews())
        view->OnMixerChanged();
    // Emitted last, so that a receiver such as the demo finds the modes and the views already
    // updated.
    if (!on)
        emit ExclusiveLeft();
    return true;
}
