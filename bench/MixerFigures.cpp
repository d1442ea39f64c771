// Composing the live output.
#include "bench/Figure.h"
#include "docview/view/MixerOutput.h"
#include "docview/view/TweenEngine.h"
#include "net/engine/ServerList.h"
#include "perform/mixer/FrameComposer.h"
#include "tests/support/core/Snapshots.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr QSize FrameSize(1920, 1080);
constexpr int Runs = 20;

// Stands for an output that is running, without a window or a screen.
struct CLiveOutput : IMixerOutput {
    bool IsActive() const override { return true; }
    // The fade that CChannel starts must still be under way while the frames are measured, so it
    // is given a long time.
    double GetPalTweenTime() const override { return 3600; }
    int GetFrameRate() const override { return 60; }
};

/// A rendered picture whose colours cycle and fade.
class CChannel {
public:
    // The order matters. The engine gets its frame and first colours, then renders the escape
    // times once, and WaitForIdle keeps that work out of the measurement. Only then does setting
    // the inverted palette start a fade from the first colours, which IsTweening confirms.
    CChannel(CServerList& servers, const IMixerOutput& output, double zoom)
        : m_snapshot(SampleSnapshot(FrameSize, zoom))
        , m_engine(servers, output)
    {
        m_snapshot.quality = 4096;
        Require(m_engine.Create(nullptr, 4) &&
                    m_engine.CreateFrame(FrameSize.width(), FrameSize.height(), 24, 1) && SetColors(),
                "the engine did not start");
        RENDER_INFO request = m_snapshot.MakeRequest(1);
        request.escTimes = m_engine.GetEscTimeBuffer();
        m_engine.Render(request, m_snapshot.GetBounds());
        m_engine.WaitForIdle();
        m_snapshot.palette.InvertColor();
        Require(SetColors() && m_engine.IsTweening(), "the colours do not fade");
    }

    // Moves the colours on by a small step for each frame, so that composing has a new colour
    // offset to apply every time.
    CFrameComposer::Source Step()
    {
        m_snapshot.colorOfs += 0.001;
        m_engine.SetOutputColorOffset(m_snapshot.palette, m_snapshot.cycleLen, m_snapshot.colorOfs);
        return {&m_engine};
    }
    const CArrayEx<uint32_t>& GetEscTimes() const { return m_engine.GetEscTimes(); }

private:
    bool SetColors()
    {
        return m_engine.SetColors(m_snapshot.palette, m_snapshot.quality, m_snapshot.cycleLen, 0);
    }

    CSnapshot m_snapshot;
    CTweenEngine m_engine;
};

// Composes two channels at different zooms, mixed half and half. If the memcpy takes 1 ms, a frame
// may take 25 ms of this thread's processor time.
const CFigure Frame("mixer/frame", "times a memcpy of one channel's escape times", AtMost(25), [] {
    CServerList servers;
    // The channels get references to these two, so they are declared first and destroyed last.
    const CLiveOutput output;
    CChannel a(servers, output, 1), b(servers, output, 3);
    CFrameComposer composer;
    const auto compose = [&] {
        Require(composer.Compose(FrameSize, false, a.Step(), b.Step(), 0.5), "there was no frame");
    };
    std::vector<uint32_t> copy(a.GetEscTimes().size());
    const auto copyEscTimes = [&] {
        std::memcpy(copy.data(), a.GetEscTimes().data(), copy.size() * sizeof(uint32_t));
        // Nothing reads the copy, so without this the compiler could leave out the memcpy.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    };
    return CpuSeconds(compose, Runs) / CpuSeconds(copyEscTimes, Runs);
});

}  // namespace
