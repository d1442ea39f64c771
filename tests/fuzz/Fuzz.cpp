// One libFuzzer target over everything that reads bytes from outside; scripts/fuzz runs it. READER names the
// reader, and a sound input for it is written to the file SEED. What loads is also used, and rendered small.

#include "avi/VideoComprState.h"
#include "docview/document/Project.h"
#include "docview/history/History.h"
#include "net/discovery/FindServers.h"
#include "net/engine/ServerList.h"
#include "perform/jobs/JobList.h"
#include "perform/midi/MidiInfo.h"
#include "perform/mixer/OriginMotion.h"
#include "perform/poster/PausedPoster.h"
#include "perform/poster/PosterEngine.h"
#include "perform/poster/PosterOrder.h"
#include "perform/record/RecordPlan.h"
#include "platform/QuietPrompts.h"
#include "platform/TextFile.h"
#include "tests/fuzz/PacketsBench.h"
#include "tests/fuzz/RequestsBench.h"
#include "tests/fuzz/SmallSize.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/NetRender.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <netinet/in.h>

#include <cstring>

namespace {

// The static folder lasts as long as the process, so a name gives the same path on each call.
QString ScratchPath(const char* name = "input")
{
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

// Renders a copy whose cost is capped, so that a loaded snapshot cannot ask for hours of work. The
// renderer is shared by all calls, so each one waits until the engine is idle before it returns.
void RenderSmall(const CSnapshot& loaded)
{
    static CServerList noServers;
    static CNetRender render(noServers, 1);
    CSnapshot small(loaded);
    small.imgSize = SmallSize;
    // These caps only lower a value: antialias 1 stays 1, and 8 becomes 2.
    small.antialias = std::min(small.antialias, 2);
    small.quality = std::min(small.quality, 20);
    small.SetMathPrec(std::min(small.GetMathPrec(), 1024));
    // The text is dropped; the call is there to format whatever zoom was loaded.
    small.zoom.ToString(6);
    render.StartLocally(small);
    render.Engine().WaitForIdle();
    // No event loop runs between inputs, so what the render posted is delivered here.
    QCoreApplication::sendPostedEvents();
}

// Renders the first frame of the range, one near the middle and the last. The sample movie, whose
// range ends at 29, gives 14 for the middle. There must be at least one point, since the snapshot
// starts as a copy of the first.
void UseMovie(const CRecordInfo& info)
{
    const CRecordPlan plan(info);
    for (const int frame : {info.rangeStart, info.rangeEnd / 2, info.rangeEnd}) {
        // A new copy for each frame, so that nothing set for one carries over to the next.
        CSnapshot snapshot(info.points.front());
        plan.MoveToFrame(frame, snapshot);
        RenderSmall(snapshot);
    }
}

void UsePalette(const DPalette& palette)
{
    CSnapshot snapshot = SampleSnapshot();
    snapshot.palette = palette;
    RenderSmall(snapshot);
    snapshot.palette.RotateHue(0.25);
    snapshot.palette.InvertColor();
    RenderSmall(snapshot);
}

// What a broken archive throws is not caught here but goes up through the reader, to the
// ReportErrors call in LLVMFuzzerTestOneInput or a nearer one.
template <class Record>
Record Load(const QByteArray& bytes)
{
    Record record;
    CArchive::LoadBytes(bytes, "input", [&](CArchive& archive) { record.Serialize(archive); });
    return record;
}

// Takes the record by value, since Serialize is the same method that fills a record on loading and
// needs one it may change. Callers can thus pass constant and temporary records.
template <class Record>
QByteArray Store(Record record)
{
    return CArchive::StoreBytes([&](CArchive& archive) { record.Serialize(archive); });
}

/// Hands the bytes to `use` as a text file, and returns them as it left them.
QByteArray AsText(QByteArray bytes, const std::function<void(CTextFile&)>& use)
{
    // The buffer works on the parameter, which is a copy, so what `use` writes does not reach the
    // caller's array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    CTextFile file(buffer, "input");
    use(file);
    return bytes;
}

// Fills the thumbnail, the cached image and the escTimes too, so that a seed made from it holds
// these parts as well. The sizes agree: 2 by 2 pixels and 4 escTimes.
CSnapshot CachedSnapshot()
{
    CSnapshot snapshot = SampleSnapshot({2, 2});
    snapshot.thumbnail.Create(QImage(2, 2, QImage::Format_RGB32));
    snapshot.cachedImage = MakeRef<CRefDib>();
    std::ignore = snapshot.cachedImage->Create(2, 2, 24);
    snapshot.escTimes = MakeRef<CRefEscTimeArray>();
    snapshot.escTimes->resize(4);
    return snapshot;
}

CRecordInfo SampleMovie()
{
    CRecordInfo info;
    info.frameCount = 30;
    // Frames count from 0, so this is the last of the 30.
    info.rangeEnd = 29;
    info.frameRate = 10;
    info.colorCycling = true;
    info.points = {SampleSnapshot(), SampleSnapshot({32, 24}, 9), SampleSnapshot({32, 24}, 2)};
    return info;
}

/// As they are, and as the body of a datagram whose checksum is right.
void ReadDiscoveryReply(const QByteArray& bytes)
{
    QUdpSocket server;
    // Port 0 lets the system pick a free one, which the client is then told.
    server.bind(QHostAddress::LocalHost, 0);
    WFindServers client(server.localPort(), "127.0.0.1");
    // The request has to arrive first, because makeReply takes the address to answer from it. A
    // failure here comes from the setup and not from the input, so it aborts rather than passing
    // for a refused input.
    if (!client.SendRequest(INADDR_LOOPBACK) || !server.waitForReadyRead())
        std::abort();
    const QNetworkDatagram request = server.receiveDatagram();
    DiscoveryBody body{};
    // A longer input is cut to the size of the body, and a shorter one leaves the rest zero.
    std::memcpy(&body, bytes.constData(), std::min<size_t>(bytes.size(), sizeof body));
    const DiscoveryPacket packet = WFindServers::BuildPacket(DiscoveryType::Reply, body);
    server.writeDatagram(request.makeReply(bytes));
    server.writeDatagram(request.makeReply({reinterpret_cast<const char*>(&packet), sizeof packet}));
    client.Search(true, QDeadlineTimer(WFindServers::Timeout));
}

// One kind of input. `seed` makes a sound example of it, and `read` takes one input from the
// fuzzer and may throw when it refuses the bytes.
struct Reader {
    const char* name;
    std::function<QByteArray()> seed;
    std::function<void(const QByteArray&)> read;
};

// The seeds are functions rather than bytes because this table is built before the application
// object exists, and some of them need it, such as the one that uses the clipboard.
const Reader Readers[] = {
    {"project",
     [] {
         CProject project;
         const CSnapshot cached = CachedSnapshot();
         project.history = {{MakeRef<CSnapshot>(cached)}, {MakeRef<CSnapshot>(cached)}};
         project.currentSnapshot = MakeRef<CSnapshot>(SampleSnapshot());
         project.recordInfo = SampleMovie();
         return Store(project);
     },
     [](const QByteArray& bytes) {
         const auto project = Load<CProject>(bytes);
         for (const CHistoryItem& item : project.history)
             RenderSmall(*item.snapshot);
         // Stores what was loaded, so that storing also meets odd values. The bytes are dropped.
         Store(project);
         UseMovie(project.recordInfo);
     }},
    {"snapshot", [] { return AsText({}, [](CTextFile& file) { SampleSnapshot().Write(file); }); },
     [](const QByteArray& bytes) {
         AsText(bytes, [](CTextFile& file) {
             if (CSnapshot snapshot; snapshot.Read(file))
                 RenderSmall(snapshot);
         });
     }},
    {"palette", [] { return AsText({}, [](CTextFile& file) { SampleSnapshot().palette.Write(file); }); },
     [](const QByteArray& bytes) {
         AsText(bytes, [](CTextFile& file) {
             if (DPalette palette; palette.Read(file))
                 UsePalette(palette);
         });
     }},
    {"colors", [] { return QByteArray("0 0 0\n255 128 1\n9 9 9\n"); },
     [](const QByteArray& bytes) {
         AsText(bytes, [&](CTextFile& file) {
             // The flags follow from the size, so an input runs the same way each time while
             // different sizes reach all four pairs: 4 gives true and true, 5 false and true, 6
             // true and false, 7 false and false.
             if (DPalette palette; palette.ReadRGBList(file, {bytes.size() % 2 == 0, bytes.size() % 4 < 2}))
                 UsePalette(palette);
         });
     }},
    {"jobs",
     [] {
         return Store(CJobList{{CJobInfo::FromMovie({SampleMovie(), {"codec", "state"}, "a.avi", "a"}),
                                CJobInfo::FromPoster({SampleSnapshot(), "b.bmp", 24, 300}, "b")}});
     },
     [](const QByteArray& bytes) {
         for (const CJobInfo& job : Load<CJobList>(bytes).jobs) {
             FormatJobTime(job.startTime);
             // Each job has its own ReportErrors, so that one that fails does not keep the rest
             // from being tried.
             ReportErrors([&] { job.IsPoster() ? job.ToPoster().Check() : UseMovie(job.ToMovie().info); });
         }
     }},
    {"mixer",
     [] {
         return Store(CMixerInfo{{}, {"a", "b"}});
     },
     [](const QByteArray& bytes) {
         const auto info = Load<CMixerInfo>(bytes);
         COriginMotion motion(info.channels[0]);
         for (int frame = 0; frame < 4; frame++) {
             motion.Step(SmallSize, SmallSize);
             // Whatever the loaded channel says, the origin must stay inside the frame: x from 0
             // to 7 and y from 0 to 5.
             if (!QRect({}, SmallSize).contains(motion.GetOrigin()))
                 std::abort();
         }
     }},
    {"midi", [] { return AsText({}, [](CTextFile& file) { CMidiInfo::GetDefaults().WriteText(file); }); },
     [](const QByteArray& bytes) { AsText(bytes, [](CTextFile& file) { CMidiInfo().ReadText(file); }); }},
    {"poster",
     [] {
         return Store(PausedPoster{SampleSnapshot({4, 4}), {1, 0, CRowFile::NotStored, 2}});
     },
     [](const QByteArray& bytes) {
         // Written once, on the first input. The 48 bytes are three rows of 16, to go with the
         // seed, whose map has three stored rows out of four.
         static const QString rows = WriteBytes(ScratchPath("p.vmw"), QByteArray(3 * 4 * 4, 1));
         const auto paused = Load<PausedPoster>(bytes);
         const PosterOrder order{paused.snapshot, ScratchPath("p.bmp")};
         // Check returns nothing, so it can only refuse an order by throwing, and then neither the
         // engine nor the render gets to see the snapshot.
         order.Check();
         CServerList servers;
         CPosterEngine(servers).Resume(order, paused.rowMap);
         RenderSmall(paused.snapshot);
     }},
    {"compressor",
     [] {
         return Store(CVideoComprState{"codec", "state"});
     },
     [](const QByteArray& bytes) { Store(Load<CVideoComprState>(bytes)); }},
    {"bmp",
     [] {
         return CachedSnapshot().cachedImage->Save(ScratchPath(), 72) ? ReadBytes(ScratchPath())
                                                                      : QByteArray();
     },
     [](const QByteArray& bytes) {
         QImage image;
         // Load takes a path, so each input passes through the scratch file. An image that loads
         // is converted as well.
         if (CDib dib; dib.Load(WriteBytes(ScratchPath(), bytes)))
             std::ignore = dib.ToBitmap(image);
     }},
    {"clipboard",
     [] {
         CHistory history;
         history.AppendItem({MakeRef<CSnapshot>(CachedSnapshot())});
         history.SelectAll();
         history.Copy();
         const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
         return data.data(data.formats().front());
     },
     [](const QByteArray& bytes) {
         // The format's name comes from what the seed left on the clipboard. It has to be read
         // before the first setMimeData replaces that, and it is static because later inputs find
         // their own data there.
         static const QString format = QGuiApplication::clipboard()->mimeData()->formats().front();
         auto* data = new QMimeData;
         data->setData(format, bytes);
         // The clipboard takes ownership, so `data` is not deleted here.
         QGuiApplication::clipboard()->setMimeData(data);
         CHistory history;
         history.Paste();
         for (const CHistoryItem& item : history.GetItems())
             RenderSmall(*item.snapshot);
     }},
    {"packets",
     [] {
         // One row of the small render: 8 pixels of 4 bytes, 32 in all.
         const QByteArray row(SmallSize.width() * sizeof(uint32_t), 3);
         return PacketBytes(10, Words({50})) + PacketBytes(13, Words({1, 0, 1, 2, 0, 0}) + row) +
                PacketBytes(6, Words({1, 0, 0, 2, 2, 24, 16}) + QByteArray(16, 0));
     },
     [](const QByteArray& bytes) {
         static CPacketsBench bench;
         bench.Read(bytes);
     }},
    {"discovery", [] { return QByteArray("server"); }, ReadDiscoveryReply},
    {"requests",
     [] {
         // Builds a job: its id, a value, the size of the archive and the archive. The size has to
         // be right, since MakeJobSmall passes on a job unchanged when it is not.
         const auto job = [](PacketType type, int id, int value) {
             const QByteArray archive = Store(SampleSnapshot({4, 3}));
             return PacketBytes(static_cast<int>(type),
                                Words({id, value, static_cast<int>(archive.size())}) + archive);
         };
         const auto command = [](PacketType type, int a = 0) {
             return PacketBytes(static_cast<int>(type), Words({a, 0}));
         };
         // The frame job makes Prepare drop the strip results owed until then, and Cancel drops
         // the frame result, so the seed covers both ways of giving up work.
         return PacketBytes(1, "Vmct" + Words({1})) + command(PacketType::ProgressRequest, 50) +
                job(PacketType::StripSetup, 1, 1) + PacketBytes(12, Words({1, 0, 0, 1})) +
                PacketBytes(12, Words({1, 1, 2, 3})) + job(PacketType::FrameJob, 7, 3) +
                command(PacketType::SysInfoRequest) + command(PacketType::Cancel) +
                command(PacketType::HostNameRequest);
     },
     [](const QByteArray& bytes) {
         static CRequestsBench bench;
         bench.Read(bytes);
     }},
};

// Set before the first input; the process exits when no reader matches, so it is not null when an
// input comes.
const Reader* g_reader = nullptr;

}  // namespace

// libFuzzer calls this once, before any input. The platform must be chosen before the application
// is made, and the application is never deleted, since the readers need it until the process ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    // An unset READER matches no name either, so running without it lists the readers.
    g_reader = std::ranges::find(Readers, qEnvironmentVariable("READER"), &Reader::name);
    if (g_reader == std::end(Readers)) {
        for (const Reader& reader : Readers)
            std::puts(reader.name);
        std::exit(EXIT_SUCCESS);
    }
    // The seed is made even when SEED is not set, and then goes to the scratch folder. The
    // clipboard reader relies on this, as it learns its format from the seed's copy.
    WriteBytes(qEnvironmentVariable("SEED", ScratchPath("seed")), g_reader->seed());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const CQuietPrompts quiet;
    // An error thrown over broken input is an expected outcome and ends here, which leaves crashes
    // and aborts as the finds. The reader gets a copy, because libFuzzer does not allow its own
    // data to be changed.
    ReportErrors([&] { g_reader->read(QByteArray(data, qsizetype(size))); });
    return 0;
}
