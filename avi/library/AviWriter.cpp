/*
 * Turns a sequence of bitmaps into one AVI file at a time, through a graph that leads from the
 * source by way of an optional compressor and the multiplexer to the file writer. Open builds the
 * whole chain in a local OpenFile and moves it into m_file only once the graph runs, so a set
 * m_file is what tells AddFrame and Close that a file is open. Close stops the graph and decides
 * from what AddFrame has noted whether the older file gives way. The results of the steps go
 * through Check, which keeps the failed step and its cause.
 */
#include "avi/library/AviWriter.h"

#include "avi/filter/IPictave.h"
#include "avi/graph/FilterGraph.h"
#include "avi/graph/FilterModule.h"
#include "avi/graph/filters/AviMux.h"
#include "avi/graph/filters/FileWriter.h"
#include "avi/library/VideoComprDlg.h"

#include <QApplication>

#include <optional>

// Destroyed from the bottom up: the connections first, and the source's code last.
struct CAviWriter::OpenFile {
    CFilterModule module;
    std::unique_ptr<IFilter> source;
    IPictave* frames = nullptr;
    CAviMux mux;
    CFileWriter writer;
    std::optional<CFilterGraph> graph;
    int64_t written = 0;          ///< Frames that went all the way into the file.
    Result spoiled = Result::Ok;  ///< Why a frame was lost on its way, if one was.
};

// The log level belongs to FFmpeg as a whole, so one writer silences it for the entire process.
CAviWriter::CAviWriter()
{
    // Failures reach the caller as results, and the encoders' statistics interest nobody.
    av_log_set_level(AV_LOG_QUIET);
}

CAviWriter::~CAviWriter()
{
    // The outcome is lost here; a caller that needs it must close the file first.
    Close();
}

bool CAviWriter::Open(const tagPICTAVE_PARMS& parms, const QString& path, bool showDialog)
{
    Close();
    // Drops what closing the previous file may have left, so that an error seen after Open stems
    // from this call.
    ForgetError();
    auto file = std::make_unique<OpenFile>();
    // The order counts: the source brings the graph into being, and Connect reads the selection
    // that the step before it made. The first failure skips the rest, and the unfinished chain
    // goes with the local pointer.
    const bool running = CreateSource(*file, parms) &&
                         (showDialog ? ChooseCompressor(*file) : ApplySavedState()) && Connect(*file) &&
                         Check(file->writer.SetFileName(path), PictaveError::SetFileName) &&
                         Check(file->graph->Run(), PictaveError::RunGraph);
    if (running)
        m_file = std::move(file);
    return running;
}

bool CAviWriter::CreateSource(OpenFile& file, const tagPICTAVE_PARMS& parms)
{
    if (!Check(file.module.CreateInstance(CLSID_Pictave, file.source), PictaveError::CreateSource))
        return false;
    file.graph.emplace(*file.source);
    file.frames = static_cast<IPictave*>(file.source->QueryInterface(IID_IPictave));
    if (!file.frames)
        return Check(Result::NoInterface, PictaveError::GetFrameInterface);
    return Check(file.frames->SetParms(&parms), PictaveError::SetParms);
}

bool CAviWriter::ChooseCompressor(OpenFile& file)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return Check(Result::NoUserInterface, PictaveError::Initialize);
    CVideoComprDlg dialog(m_list, m_state, QApplication::activeWindow());
    dialog.AttachGraph(*file.graph, file.mux);
    // Cancelling returns false without passing through Check, so the error stays None.
    return dialog.exec() == QDialog::Accepted;
}

bool CAviWriter::ApplySavedState()
{
    // Without a stored name the list is left as it is; if it was never enumerated, GetSelected
    // gives null and the source is connected straight to the multiplexer.
    if (m_state.name.isEmpty())
        return true;
    m_list.Enumerate();
    return m_list.SetState(m_state) || Check(m_list.GetLastResult(), PictaveError::AddCompressor);
}

bool CAviWriter::Connect(OpenFile& file)
{
    CCompressor* compressor = m_list.GetSelected();
    return (!compressor || Check(file.graph->Append(*compressor), PictaveError::ConnectCompressor)) &&
           Check(file.graph->Append(file.mux), PictaveError::ConnectMux) &&
           Check(file.graph->Append(file.writer), PictaveError::ConnectFileWriter);
}

bool CAviWriter::AddFrame(const tagPICTAVE_BITMAP* bitmap)
{
    if (!m_file)
        return Check(Result::NotRunning, PictaveError::AddFrame);
    // Only the first failure is kept as the spoiler. If the second of three frames fails on its
    // way, written ends at 2, yet Close reports that failure and keeps the older file.
    const Result result = m_file->frames->AddFrame(bitmap);
    // A frame that the source refuses goes nowhere, and spoils nothing.
    if (Failed(result) && result != Result::InvalidArg && !Failed(m_file->spoiled))
        m_file->spoiled = result;
    m_file->written += Failed(result) ? 0 : 1;
    return Check(result, PictaveError::AddFrame);
}

bool CAviWriter::Close()
{
    ForgetError();
    // Taking the chain out first means that no file is open afterwards, whichever step below
    // fails.
    const std::unique_ptr<OpenFile> file = std::move(m_file);
    if (!file)
        return true;
    // An older file gives way only to a whole movie; one without frames is none.
    return Check(file->graph->Stop(), PictaveError::StopGraph) &&
           Check(file->spoiled, PictaveError::StopGraph) &&
           (file->written == 0 || Check(file->writer.ReplaceOldFile(), PictaveError::StopGraph));
}

bool CAviWriter::Check(Result result, PictaveError step)
{
    // Success leaves an earlier failure in place; only Open and Close clear it.
    if (!Failed(result))
        return true;
    m_lastError = step;
    m_lastResult = result;
    return false;
}

void CAviWriter::ForgetError()
{
    m_lastError = PictaveError::None;
    m_lastResult = Result::Ok;
}

QString CAviWriter::GetLastErrorText() const
{
    static constexpr const char* Texts[] = {
        QT_TR_NOOP("Success."),
        QT_TR_NOOP("Can't initialize COM."),
        QT_TR_NOOP("Can't create filter graph."),
        QT_TR_NOOP("Can't get IMediaControl interface."),
        QT_TR_NOOP("Can't get IMediaEvent interface."),
        QT_TR_NOOP("Can't create Pictave filter."),
        QT_TR_NOOP("Can't create AVI Mux filter."),
        QT_TR_NOOP("Can't create File Writer filter."),
        QT_TR_NOOP("Can't add Pictave filter."),
        QT_TR_NOOP("Can't add AVI Compressor filter."),
        QT_TR_NOOP("Can't add AVI Mux filter."),
        QT_TR_NOOP("Can't add File Writer filter."),
        QT_TR_NOOP("Can't get IPictave interface."),
        QT_TR_NOOP("Can't set parameters."),
        QT_TR_NOOP("Can't get pin."),
        QT_TR_NOOP("Can't connect to AVI Compressor."),
        QT_TR_NOOP("Can't connect to AVI Mux."),
        QT_TR_NOOP("Can't connect to File Writer."),
        QT_TR_NOOP("Can't get IFileSink interface."),
        QT_TR_NOOP("Can't set output file name."),
        QT_TR_NOOP("Can't run graph."),
        QT_TR_NOOP("Can't stop graph."),
        QT_TR_NOOP("Can't add frame."),
    };
    // The error's number is the index into the texts, so both lists must keep the same order.
    // AddFrame is 22, which calls for 23 texts.
    static_assert(std::size(Texts) == static_cast<size_t>(PictaveError::AddFrame) + 1);
    return tr(Texts[static_cast<size_t>(m_lastError)]);
}
