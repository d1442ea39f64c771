#pragma once

#include "docview/view/MixerOutput.h"
#include "perform/mixer/DirectDrawDisplay.h"
#include "perform/mixer/FrameComposer.h"
#include "perform/mixer/MixerInfo.h"
#include "perform/mixer/OriginMotion.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>

class CVelmorinView;
struct CDDEnumObj;
struct COptionsInfo;

/// The live output: one view, or a crossfade of two, on a screen of its own. It holds the settings, which
/// take effect with the next frame; the sheet only shows and edits them. UI thread only.
class CMixer : public QObject, public IMixerOutput {
    Q_OBJECT

public:
    struct tagDISPLAY_MODE {
        int width;
        int height;
        int bitCount;
    };

    /// The options and the window must outlive it.
    CMixer(const COptionsInfo& options, const QWidget& mainWindow);

    /// Frames are composed at the size of `mode`, or else at the device's. False when the current channel has
    /// no view and, after a message, when the output can't be opened.
    bool SetActive(const CDDEnumObj& device, std::optional<tagDISPLAY_MODE> mode = {});
    void Destroy();
    bool IsActive() const override { return m_active; }
    bool IsOnOtherMonitor() const { return m_otherMonitor; }
    CDirectDrawDisplay& GetDisplay() { return m_display; }
    /// Composes and shows one frame; the frame timer calls it.
    void OnTimer();

    const tagMIXER_INFO& GetInfo() const { return m_info; }
    void ApplyInfo(const tagMIXER_INFO& info);
    double GetPalTweenTime() const override { return m_info.palTweenTime; }
    int GetFrameRate() const override;

    CVelmorinView* GetChannelView(int channel) const { return m_views[channel]; }
    /// A view must be taken off its channel before it is destroyed.
    void SetChannelView(int channel, CVelmorinView* view);
    int GetCurrentChannel() const { return m_info.faderPos > 0.5; }

    void SetFaderPos(double position) { Set(m_info.faderPos, position); }
    void SetPlay(bool play) { Set(m_info.play, play); }
    void SetLoop(bool loop) { Set(m_info.loop, loop); }
    void SetAutofadeTime(double seconds) { Set(m_info.autofadeTime, seconds); }
    void SetPalTweenTime(double seconds) { Set(m_info.palTweenTime, seconds); }
    void SetMirror(bool mirror) { Set(m_info.mirror, mirror); }
    void SetShownChannel(int channel) { Set(m_info.shownChannel, channel); }
    void SetOrgMotion(int channel, OrgMotion motion) { Set(m_info.channels[channel].orgMotion, motion); }
    void SetTempo(int channel, double tempo) { Set(m_info.channels[channel].tempo, tempo); }
    void SetPongSpeed(int channel, double speed);  ///< Rounded.
    /// Any other number of a channel: `SetChannelValue(0, &tagMIXER_CHAN_INFO::damping, 0.5)`.
    void SetChannelValue(int channel, double tagMIXER_CHAN_INFO::*field, double value)
    {
        Set(m_info.channels[channel].*field, value);
    }
    // The target of a MIDI drag, from 0 to 1.
    void SetOriginX(int channel, double x) { m_motions[channel].SetTargetX(x); }
    void SetOriginY(int channel, double y) { m_motions[channel].SetTargetY(y); }
    QPoint GetOrigin(int channel) const { return m_motions[channel].GetOrigin(); }

signals:
    /// A setting has changed. An autofade sends it only a few times a second.
    void InfoChanged();
    void ChannelViewChanged();

private:
    template <class T>
    void Set(T& field, std::type_identity_t<T> value)
    {
        if (std::exchange(field, value) != value)
            OnInfoChanged();
    }
    void OnInfoChanged();

    bool Create(QString& error, const CDDEnumObj& device, std::optional<tagDISPLAY_MODE> mode);
    bool ConfirmImageSizes() const;
    void ScheduleFrame();
    void StepAutofade();
    void RefuseMix();
    void ShowRefusal(const QString& text);
    CFrameComposer::Source StepChannel(int channel, bool cycle);

    const COptionsInfo& m_options;
    const QWidget& m_mainWindow;
    tagMIXER_INFO m_info;
    std::array<CVelmorinView*, MixerChannels> m_views = {};
    std::array<COriginMotion, MixerChannels> m_motions;
    CFrameComposer m_composer;
    CDirectDrawDisplay m_display;
    bool m_active = false;
    bool m_otherMonitor = false;
    bool m_refusalShown = false;
    bool m_tempoRefusalShown = false;  ///< Once for each time that the output goes live.
    QSize m_outputSize;

    QTimer m_frameTimer;
    QElapsedTimer m_clock;
    double m_nextFrameMs = 0;  ///< On that clock.
    int m_fadeDirection = 1;
    int m_framesSinceRefresh = 0;
};
