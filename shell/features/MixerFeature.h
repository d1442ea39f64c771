#pragma once

#include "controls/bars/SizingDialogBar.h"
#include "perform/mixer/Mixer.h"
#include "shell/frame/DisplayModes.h"
#include "shell/options/OptsDisplayDlg.h"

class CMixerDlg;

/// Puts the mixer, its bar and the Display page in the program, and provides exclusive mode. UI thread only.
class CMixerFeature : public QObject, private IExclusiveMode {
    Q_OBJECT

public:
    explicit CMixerFeature(CFrameServices& services);
    ~CMixerFeature() override;

    CMixer& GetMixer() { return m_mixer; }
    CMixerDlg& GetMixerDlg() const { return *m_dialog; }

    /// False when the mixer refused.
    bool SetExclusive(bool on, std::optional<CMixer::tagDISPLAY_MODE> mode = {});

signals:
    /// However it came about.
    void ExclusiveLeft();

private:
    bool IsExclusiveOnMainMonitor() const override
    {
        return m_mixer.IsActive() && !m_mixer.IsOnOtherMonitor();
    }
    void LeaveExclusive() override { SetExclusive(false); }

    void FollowDocuments();

    CFrameServices& m_services;
    CMixer m_mixer;
    CMixerDlg* m_dialog;  ///< The bar's.
    CSizingDialogBar m_bar;
    COptsDisplayDlg m_page;
};
