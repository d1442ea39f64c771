// Movies, recorded by the main window as a job is: from the first frame to the closed file.
#include "bench/Figure.h"
#include "bench/Scenes.h"
#include "core/util/Folders.h"
#include "docview/view/VelmorinView.h"
#include "perform/record/Recorder.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/net/NetRender.h"
#include "tests/support/net/ServerProcess.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int FrameCount = 60;

/// A main window whose views have two threads.
class CStudio {
public:
    // Listens for new views before the window is shown, so that a view added by Show is counted
    // too. Each frame that a view renders adds its time to m_renderSeconds.
    CStudio()
    {
        CFrameServices& services = m_frame.GetServices();
        services.options.threadCountAuto = false;
        services.options.threadCount = 2;
        QObject::connect(&services.documents, &CDocumentManager::ViewAdded, [this](CVelmorinView& view) {
            QObject::connect(&view, &CVelmorinView::FrameRendered,
                             [&] { m_renderSeconds += view.GetRenderTime(); });
        });
        m_frame.Show();
    }

    CServerList& GetServers() { return m_frame.GetServices().host.GetServers(); }
    double GetRenderSeconds() const { return m_renderSeconds; }  ///< Of all the local frames so far.

    /// Returns how long it took.
    double Record()
    {
        MovieJob job{{}, {"H.264", {}, {.quality = 0.75}}, m_folder.filePath("movie.avi"), {}};
        job.info.frameCount = FrameCount;
        // The range includes its last frame, so 60 frames run from 0 to 59, which makes two
        // seconds at 30 frames a second.
        job.info.rangeEnd = FrameCount - 1;
        job.info.frameRate = 30;
        CSnapshot point = ToSnapshot(Valley);
        point.imgSize = {640, 360};
        point.antialias = 2;
        job.info.points = {point, point};
        // The movie zooms from 1e7 to 2e7 between two otherwise equal points.
        job.info.points.back().zoom = point.zoom * 2.0;

        const auto record = [&] {
            QEventLoop loop;
            std::optional<RecordOutcome::Status> status;
            m_frame.findChild<CRecorder*>()->StartUnattended(job, [&](const RecordOutcome& outcome) {
                status = outcome.status;
                loop.quit();
            });
            // The outcome may arrive before StartUnattended returns. Quitting a loop that does not
            // run yet has no effect, so exec would then wait for ever.
            if (!status)
                loop.exec();
            Require(status == RecordOutcome::Status::Done, "the recording failed");
        };
        // One run only: the render times of every recording add up in m_renderSeconds, and would
        // no longer match the shortest of several.
        return WallSeconds(record, 1);
    }

private:
    QTemporaryDir m_folder;
    CFolders m_folders;
    // Declared after the folders that it is given, so that it is destroyed before them.
    CMainFrame m_frame{m_folders};
    double m_renderSeconds = 0;
};

// The render time is read after Record, when all frames are in the sum. 22 seconds of recording
// for 20 of rendering give 1.1, within the goal; 24 give 1.2, a miss.
const CFigure Overhead("movie/overhead", "times the sum of the frames' render times", AtMost(1.15), [] {
    CStudio studio;
    const double seconds = studio.Record();
    return seconds / studio.GetRenderSeconds();
});

// Two local threads and two on each server make six, hence the six processors and a best case of
// about 3. The movie has to be recorded alone before the servers connect, since both recordings
// use the same window and server list.
const CFigure Shared("movie/servers", "times as fast with two servers of two threads", AtLeast(2.5), [] {
    if (QThread::idealThreadCount() < 6)
        throw CSkipFigure("needs six processors");
    CStudio studio;
    const double alone = studio.Record();
    const CServerProcess first, second;
    Require(first.ConnectTo(studio.GetServers()) && second.ConnectTo(studio.GetServers()),
            "a server did not start");
    return alone / studio.Record();
});

}  // namespace
