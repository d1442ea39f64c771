/*
 * Adds to the network engine a second set of colors for the mixer's output, which can fade to a
 * new palette or cycle apart from the main color table. SetColors starts the fade, and MapToDib
 * moves it on by one step for each call before it draws the escape times in the output colors.
 */
#include "docview/view/TweenEngine.h"

#include "core/image/Colorize.h"

#include <algorithm>

CTweenEngine::CTweenEngine(IServerPool& servers, const IMixerOutput& mixer)
    : CNetEngine(servers)
    , m_mixer(mixer)
{
}

CTweenEngine::~CTweenEngine()
{
    // Stops the threads while the members of this class still exist.
    StopThreads();
}

bool CTweenEngine::SetColors(const DPalette& palette, int colorCount, int cycleLength, double colorOffset)
{
    CColorTable colors;
    // Built aside first, so that a failure changes nothing.
    if (!colors.Create(palette, colorCount, cycleLength, colorOffset))
        return false;
    if (colorCount != GetColorTable().GetCount())
        Cancel(true);

    if (m_mixer.IsActive() && !GetColorTable().IsEmpty()) {
        // A tween time of 2 at a frame rate of 30 gives 60 steps.
        const double frameCount = m_mixer.GetPalTweenTime() * m_mixer.GetFrameRate();
        // Fades from the colors now put out, with their old cycle length, so `m_cycleLength` and
        // the main table may change only afterwards.
        m_hasOwnOutput =
            m_fade.Start({GetOutputColors(), m_cycleLength}, colors, colorOffset, frameCount, m_output);
    } else {
        SetTweening(false);
    }
    m_cycleLength = cycleLength;
    ReplaceColorTable(std::move(colors));
    return true;
}

bool CTweenEngine::SetColorOffset(const DPalette& palette, int cycleLength, double colorOffset)
{
    CColorTable colors;
    if (!colors.Create(palette, GetColorTable().GetCount(), cycleLength, colorOffset))
        return false;
    ReplaceColorTable(std::move(colors));
    return true;
}

bool CTweenEngine::SetOutputColorOffset(const DPalette& palette, int cycleLength, double colorOffset)
{
    const bool built = IsTweening()
                           ? m_fade.Cycle(palette, cycleLength, colorOffset)
                           : m_output.Create(palette, GetColorTable().GetCount(), cycleLength, colorOffset);
    if (built) {
        m_hasOwnOutput = true;
        m_cycleLength = cycleLength;
    }
    return built;
}

void CTweenEngine::SetTweening(bool on)
{
    // Only switches off; a fade is started by SetColors.
    if (on)
        return;
    m_fade.Stop();
    m_hasOwnOutput = false;
}

void CTweenEngine::TweenStep()
{
    if (IsTweening())
        m_fade.Step(m_output);
}

bool CTweenEngine::MapToDib(CDib& dib, bool windowed, QPoint origin)
{
    TweenStep();
    if (dib.IsEmpty() || GetEscTimes().empty())
        return false;

    SampleWindow samples = GetSamples();
    // In pixels: 1600 samples at antialias 2 are 800 columns, which leaves 160 spare for a width
    // of 640.
    const int64_t spareColumns = GetEscSize().width() / samples.antialias - dib.GetWidth();
    const int64_t spareRows = GetEscSize().height() / samples.antialias - dib.GetHeight();
    if (windowed ? spareColumns < 0 || spareRows < 0 : spareColumns != 0 || spareRows != 0)
        return false;

    // A larger x moves the window left: with that width, x = 600 gives column 40, and x = 0 gives
    // 640, clamped to 160.
    const auto column = std::clamp<int64_t>(int64_t{dib.GetWidth()} - origin.x(), 0, spareColumns);
    const auto row = std::clamp<int64_t>(origin.y(), 0, spareRows);
    samples.origin += (row * samples.stride + column) * samples.antialias;
    Colorize(dib, samples, GetOutputColors(), Averaging::Reciprocal);
    return true;
}
