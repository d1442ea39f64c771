// What surrounds the kernels: threads, strips, colouring and conversion.
#include "bench/Figure.h"
#include "bench/Scenes.h"
#include "core/engine/StripEngine.h"

#include <QEventLoop>

#include <array>
#include <cstring>
#include <numeric>

namespace {

constexpr int Threads = 8;
constexpr int ShortRuns = 20;
constexpr int StripRuns = 7;

// An engine that is ready to render its scene as soon as it is constructed; a failed setup ends in
// Require.
class CSceneEngine : public CStripEngine {
public:
    explicit CSceneEngine(const PlainScene& scene = Valley, int threads = 1, int antialias = 1)
        : m_scene(scene)
    {
        CColorTable colors;
        // Numbers the entries 0, 1, 2 and so on, which gives neighbouring entries different
        // colours.
        const auto fill = [](std::span<ColorRef> period) { std::iota(period.begin(), period.end(), 0); };
        Require(Create(nullptr, threads) &&
                    CreateFrame(scene.width / antialias, scene.height / antialias, 24, antialias) &&
                    colors.Create(scene.limit, 256, 0, fill),
                "the engine did not start");
        ReplaceColorTable(std::move(colors));
        SetPrecision(PlainScene::Precision);
    }
    // Stops the threads while the object is still whole; when the base destructor runs, m_scene is
    // already gone.
    ~CSceneEngine() override { StopThreads(); }

    void Start() { Render(m_scene.Request(GetEscTimeBuffer()), m_scene.Bounds()); }

    void RenderWhole()
    {
        // Fetching the frame belongs to the measured work, although its result is not used.
        Start();
        WaitForIdle();
        GetFrame();
    }

private:
    PlainScene m_scene;
};

/// Gives each renderer its next row from the event loop, as a render with servers does.
class CRowDealer : public QEventLoop {
public:
    // Gives each renderer one row to begin with. The messages that answer them are handled once
    // exec runs.
    CRowDealer(CStripEngine& engine, const PlainScene& scene)
        : m_engine(engine)
    {
        engine.SetNotify(this);
        engine.BeginStrips(scene.Request(nullptr), scene.Bounds());
        for (int renderer = 0; renderer < engine.GetThreadCount(); ++renderer)
            Deal(renderer);
    }
    ~CRowDealer() override { m_engine.SetNotify(nullptr); }

protected:
    void customEvent(QEvent* event) override
    {
        // Three stages: a finished row earns its renderer another one, the last finished row ends
        // the strips, and the message that the render is done leaves the loop.
        if (CRenderDoneMsg::From(event))
            quit();
        else if (++m_rowsDone == m_engine.GetRequest().height)
            m_engine.FinishStrips();
        else
            Deal(CStripDoneMsg::From(event)->renderer);
    }

private:
    void Deal(int renderer)
    {
        uint32_t* counts = m_engine.GetEscTimeBuffer() + m_nextRow * m_engine.GetRequest().width;
        // The row advances only if the engine takes it. With 8 renderers and 600 rows, all rows
        // are dealt after 592 have finished, so the next 7 messages ask for row 600, which the
        // engine has to turn down.
        if (m_engine.RenderStrip(renderer, m_nextRow, m_nextRow + 1, counts))
            ++m_nextRow;
    }

    CStripEngine& m_engine;
    int m_nextRow = 0;
    int m_rowsDone = 0;
};

// Compares eight single-threaded engines running side by side with one engine of eight threads
// that makes eight pictures in turn. If the first takes 2.0 seconds and the second 2.5, the result
// is 0.8, exactly the goal.
double ThreadEfficiency()
{
    std::array<CSceneEngine, Threads> loners;
    const double apart = WallSeconds([&] {
        for (CSceneEngine& loner : loners)
            loner.Start();
        for (CSceneEngine& loner : loners)
            loner.WaitForIdle();
    });
    // As many pictures as the loners made, so that other programs disturb both alike.
    CSceneEngine team(Valley, Threads);
    const double together = WallSeconds([&] {
        for (int picture = 0; picture < Threads; ++picture)
            team.RenderWhole();
    });
    Require(team.GetEscTimes() == loners[0].GetEscTimes(), "the counts depend on the number of threads");
    return apart / together;
}

double StripCost()
{
    CSceneEngine engine(Valley, Threads);
    // The dealer is a temporary, so its setup is part of the time, and its destructor detaches it
    // from the engine before anything else is rendered.
    return WallSeconds([&] { CRowDealer(engine, Valley).exec(); }, StripRuns) /
           WallSeconds([&] { engine.RenderWhole(); }, StripRuns);
}

/// The time of `work` on a rendered picture, in copies of its escape times.
double CopyCost(int antialias, const std::function<void(CSceneEngine&)>& work)
{
    CSceneEngine engine(Valley, Threads, antialias);
    // The buffer must hold a finished picture before its size is taken and work is measured on it.
    engine.RenderWhole();
    std::vector<uint32_t> copy(engine.GetEscTimes().size());
    const auto copyCounts = [&] {
        std::memcpy(copy.data(), engine.GetEscTimeBuffer(), std::span(copy).size_bytes());
    };
    // Dividing by a copy of the same counts relates the figure to the machine's memory speed: 14
    // ms of work against a 2 ms copy gives 7.
    return CpuSeconds([&] { work(engine); }, ShortRuns) / CpuSeconds(copyCounts, ShortRuns);
}

double ConversionCost()
{
    QImage image;
    return CopyCost(1, [&](CSceneEngine& engine) { Require(engine.GetFrame().ToBitmap(image), "no image"); });
}

constexpr auto Copies = "times a memcpy of the escape times";

// MakeDib is passed as a member pointer, which std::function calls on the engine it receives. Only
// the first and third rows set a goal.
const CFigure Figures[] = {
    {"engine/8-threads", "of what 8 independent threads achieve", AtLeast(0.8), ThreadEfficiency},
    {"engine/strips", "times as long as a whole-image render", NoGoal, StripCost},
    {"image/colour", Copies, AtMost(7), [] { return CopyCost(1, &CSceneEngine::MakeDib); }},
    {"image/colour-2x", Copies, NoGoal, [] { return CopyCost(2, &CSceneEngine::MakeDib); }},
    {"image/colour-4x", Copies, NoGoal, [] { return CopyCost(4, &CSceneEngine::MakeDib); }},
    {"image/to-screen", Copies, NoGoal, ConversionCost},
};

}  // namespace
