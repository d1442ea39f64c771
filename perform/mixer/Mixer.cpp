/*
 * Runs the live output: a timer steps the autofade, the origin motions and the color cycles, has
 * the frame composed, and hands it to the display. Settings live in m_info; the setters go through
 * Set, which calls OnInfoChanged on a real change, while frames read them afresh. SetActive opens
 * the display, starts the clock and shows the first frame, and Destroy undoes this, also after a
 * failed start. The fader decides whether one view is rendered or both are mixed, which needs
 * images of equal size.
 */
#include "perform/mixer/Mixer.h"

#include "controls/dialogs/MessageBoxes.h"
#include "core/util/OptionsInfo.h"
#include "docview/view/VelmorinView.h"
#include "perform/mixer/DDEnumObj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Larger than the whole fader range, so a single step reaches the end.
constexpr double InstantFadeStep = 1e10;
constexpr int SliderRefreshesPerSecond = 3;

QSize GetImageSize(const CVelmorinView& view)
{
    return view.GetSnapshot().imgSize;
}

}  // namespace

// m_info is declared before m_motions, so the channels' settings exist when the motions are built
// on them.
CMixer::CMixer(const COptionsInfo& options, const QWidget& mainWindow)
    : m_options(options)
    , m_mainWindow(mainWindow)
    , m_motions{COriginMotion(m_info.channels[0]), COriginMotion(m_info.channels[1])}
{
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        // Scheduling comes first, so that a Destroy during OnTimer stops the timer for good, and
        // so that the time spent on this frame isn't added to the next wait.
        ScheduleFrame();
        OnTimer();
    });
}

bool CMixer::SetActive(const CDDEnumObj& device, std::optional<tagDISPLAY_MODE> mode)
{
    if (m_active)
        return true;
    if (!m_views[GetCurrentChannel()])
        return false;
    // The error is empty when the user declined the question about image sizes.
    if (QString error; !Create(error, device, mode)) {
        Destroy();
        ShowMessage(error.isEmpty() ? tr("Can't set exclusive mode.") : error);
        return false;
    }
    // Must be set before OnInfoChanged, which passes it to the motions' UpdateTempo.
    m_active = true;
    OnInfoChanged();
    m_clock.start();
    m_nextFrameMs = 0;
    ScheduleFrame();
    OnTimer();
    return true;
}

bool CMixer::Create(QString& error, const CDDEnumObj& device, std::optional<tagDISPLAY_MODE> mode)
{
    // Set before ConfirmImageSizes, which compares the views with it.
    m_outputSize = mode ? QSize(mode->width, mode->height) : device.GetPixelSize();
    if (!mode && !ConfirmImageSizes())
        return false;

    QScreen* screen = device.GetScreen();
    m_otherMonitor = screen && screen->geometry() != m_mainWindow.screen()->geometry();
    // The output takes the keyboard only when it covers the main window's screen. The steps stop
    // at the first failure, so GetLastResult below still belongs to that step.
    if (!m_display.Create(screen, !m_otherMonitor))
        error = tr("Can't create DirectDraw.");
    else if (mode && !m_display.SetDisplayMode(m_outputSize, mode->bitCount))
        error = tr("Can't set display mode.");
    else if (!m_display.CreateSurfaces(m_outputSize))
        error = tr("Can't create surface.");
    else
        return true;
    error += '\n' + QString(GetDDErrorName(m_display.GetLastResult()));
    return false;
}

bool CMixer::ConfirmImageSizes() const
{
    const auto fits = [this](const CVelmorinView* view) {
        return !view || GetImageSize(*view) == m_outputSize;
    };
    return std::ranges::all_of(m_views, fits) ||
           AskQuestion(tr("Image size doesn't match display resolution.\n"
                          "Performance and image quality may suffer."),
                       Buttons::OkCancel) == Answer::Ok;
}

void CMixer::Destroy()
{
    m_active = m_otherMonitor = m_refusalShown = m_tempoRefusalShown = false;
    m_frameTimer.stop();
    m_display.Destroy();
    m_composer = {};
    OnInfoChanged();
}

int CMixer::GetFrameRate() const
{
    return m_options.frameRate;
}

void CMixer::ApplyInfo(const tagMIXER_INFO& info)
{
    Set(m_info, info);
}

void CMixer::OnInfoChanged()
{
    bool beating = true;
    for (COriginMotion& motion : m_motions)
        beating = motion.UpdateTempo(m_active) && beating;
    // Every change of a setting tries again, but says so only once.
    if (!beating && !std::exchange(m_tempoRefusalShown, true))
        ShowRefusal(tr("Can't launch tempo thread."));
    emit InfoChanged();
}

void CMixer::SetChannelView(int channel, CVelmorinView* view)
{
    if (std::exchange(m_views[channel], view) == view)
        return;
    if (view && channel == GetCurrentChannel())
        view->GetEngine().SetTweening(false);
    emit ChannelViewChanged();
}

void CMixer::SetPongSpeed(int channel, double speed)
{
    // Clamping comes before the conversion, as a double beyond the range of int can't be
    // converted: 1e12 becomes INT_MAX.
    Set(m_info.channels[channel].pongSpeed, int(std::nearbyint(std::clamp<double>(speed, INT_MIN, INT_MAX))));
}

void CMixer::ScheduleFrame()
{
    // On a grid, since a period of whole milliseconds would make 59 frames a second of 60. Frames that were
    // missed are not made up for.
    const double now = m_clock.nsecsElapsed() / 1e6;
    // At 60 frames a second the grid runs 16.67, 33.33, 50 ms, and the waits round to 17 or 16. If
    // the clock is already at 100 when 50 was due, the next frame is set for 101 and the grid goes
    // on from there.
    m_nextFrameMs = std::max(m_nextFrameMs + 1000.0 / GetFrameRate(), now + 1);
    m_frameTimer.start(int(std::lround(m_nextFrameMs - now)));
}

void CMixer::OnTimer()
{
    if (!m_active)
        return;
    if (m_info.play)
        StepAutofade();

    // At either end of the fader, or with a view missing, only the current channel is rendered.
    const bool fading = m_info.faderPos > 0 && m_info.faderPos < 1 && m_views[0] && m_views[1];
    const int first = fading ? 0 : GetCurrentChannel();
    if (!m_views[first])
        return;
    const QSize size = GetImageSize(*m_views[first]);
    if (fading && GetImageSize(*m_views[1]) != size)
        return RefuseMix();

    const CFrameComposer::Source a = StepChannel(first, true);
    // A view that is on both channels must not cycle twice as fast during a fade.
    const CFrameComposer::Source b =
        fading ? StepChannel(1, m_views[1] != m_views[0]) : CFrameComposer::Source();
    // If composing fails, the display keeps its last picture.
    if (const CDib* frame = m_composer.Compose(size, m_info.mirror, a, b, m_info.faderPos)) {
        m_display.SetMirror(m_info.mirror);
        m_display.Draw(*frame);
        m_display.Present();
    }
}

CFrameComposer::Source CMixer::StepChannel(int channel, bool cycle)
{
    CVelmorinView& view = *m_views[channel];
    // The motion works on the size of the frame, which in the mirror is a quadrant, not the whole
    // image.
    m_motions[channel].Step(CFrameComposer::GetFrameSize(GetImageSize(view), m_info.mirror), m_outputSize);
    if (cycle && view.IsColorCycling())
        view.AdvanceColorCycle();
    return {&view.GetEngine(), m_motions[channel].GetOrigin()};
}

void CMixer::StepAutofade()
{
    // An autofade of 10 seconds at 50 frames a second moves the fader by 0.002 a frame, so 500
    // frames cross it. The fader is written directly, not through Set, which would send
    // InfoChanged with each frame.
    const double step = m_info.autofadeTime > 0 ? 1 / m_info.autofadeTime / GetFrameRate() : InstantFadeStep;
    const double position = m_info.faderPos + m_fadeDirection * step;
    m_info.faderPos = std::clamp(position, 0.0, 1.0);
    // Only going past an end counts: 0.999 + 0.002 is cut to 1, the direction turns, and the fade
    // goes on if looping or else stops. The next Play then runs the other way.
    if (position != m_info.faderPos) {
        m_fadeDirection = position < 0 ? 1 : -1;
        m_info.play = m_info.loop != 0;
    }
    // At 60 frames a second this is each 20th frame. A fade that stops is reported at once, so
    // that the sheet shows it.
    if (!m_info.play || ++m_framesSinceRefresh >= GetFrameRate() / SliderRefreshesPerSecond) {
        m_framesSinceRefresh = 0;
        emit InfoChanged();
    }
}

void CMixer::RefuseMix()
{
    // The autofade stops first, and the fader at 0 leaves a single view, so the next frame can be
    // composed.
    SetPlay(false);
    SetFaderPos(0);
    // A controller goes on moving the fader, which must not open a box with every frame.
    if (std::exchange(m_refusalShown, true))
        return;
    ShowRefusal(tr("Can't mix different-sized images."));
    // On another monitor the flag holds just while the message is being shown, so a later attempt
    // is refused with a message again. On the same one it stays set until Destroy.
    if (m_otherMonitor)
        m_refusalShown = false;
}

void CMixer::ShowRefusal(const QString& text)
{
    if (m_otherMonitor) {
        ShowMessage(text);
    } else {
        ModelessMessageBox(text);  // It waits behind the output.
        m_display.activateWindow();
    }
}
