/*
 * Renders a poster into a row file on disk and then turns that file into a bitmap. Resume, when
 * wanted, comes before Start and adopts an existing working file; otherwise Start creates one.
 * FlushRows supplies the map that a paused poster needs to find its rows again. WriteBitmap reads
 * the finished rows back, merges the samples of each pixel and removes the working file.
 */
#include "perform/poster/PosterEngine.h"

#include "perform/poster/PosterOrder.h"
#include "platform/File.h"
#include "platform/Memory.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int RenderId = 1;  // An engine makes one poster.

/// Whether the map names each record of a file of that size, and each once.
bool DescribesFile(CRowFile::RowMap records, int rowWidth, qint64 fileSize)
{
    // Rows not yet stored have no record. The rest, once sorted, must run 0, 1, 2 without a gap or
    // a repeat, so a map of 2, NotStored, 0, 1 passes with three records. The map is a copy
    // because this reorders it.
    std::erase(records, CRowFile::NotStored);
    std::ranges::sort(records);
    for (size_t i = 0; i < records.size(); i++) {
        if (records[i] != i)
            return false;
    }
    // Three records of 100 counts need exactly 1200 bytes. The product saturates, so an overflow
    // cannot wrap round to a matching size.
    return uint64_t(fileSize) == SaturatingProduct({records.size(), uint64_t(rowWidth), sizeof(uint32_t)});
}

}  // namespace

CPosterEngine::~CPosterEngine()
{
    // The threads have to end here and not in the base class, because m_file is destroyed before
    // the base destructor runs.
    Stop();
    StopThreads();
}

bool CPosterEngine::Resume(const PosterOrder& order, CRowFile::RowMap rowMap)
{
    const QSize samples = order.GetSampleSize();
    const QFileInfo file(order.GetWorkingPath());
    // The map needs an entry for every sample row, stored or not. A refusal leaves the engine as
    // it was.
    if (std::ssize(rowMap) != samples.height() || !file.isFile() ||
        !DescribesFile(rowMap, samples.width(), file.size()))
        return false;
    m_file.Resume(file.filePath(), samples.width(), std::move(rowMap));
    m_resumed = true;
    return true;
}

void CPosterEngine::Start(const PosterOrder& order)
{
    const CSnapshot& snapshot = order.snapshot;
    const QSize samples = order.GetSampleSize();
    // With 8 threads and an antialias of 3 this is 13 rows. For 9600 by 7200 samples that makes 13
    // * 9600 + 2 * 7200 = 139200 counts, or 556800 bytes, tested before anything is created.
    const uint64_t rowsInMemory = GetThreadCount() + snapshot.antialias + 2;
    const uint64_t counts = rowsInMemory * samples.width() + 2 * uint64_t(samples.height());
    if (!FitsInMemory(counts * sizeof(uint32_t)) ||
        !SetColorTable(snapshot.palette, snapshot.quality, snapshot.cycleLen, snapshot.colorOfs))
        throw CException(tr("Can't create frame."));

    // Creating the file again would discard the rows that Resume has adopted.
    if (!m_resumed)
        m_file.Create(order.GetWorkingPath(), samples.width(), samples.height());
    SetRowFile(&m_file);
    SetPrecision(snapshot.GetMathPrec());
    StartRender(snapshot.MakeRequest(RenderId), snapshot.GetBounds(), snapshot);
}

void CPosterEngine::Stop()
{
    // Cancelled first, since the render stores its rows in the file that is closed next.
    Cancel(true);
    m_file.Close();
}

const CRowFile::RowMap& CPosterEngine::FlushRows()
{
    // Flushed before the map is handed out, so that the records it names are in the file.
    m_file.Flush();
    return m_file.GetRowMap();
}

void CPosterEngine::WriteBitmap(const PosterOrder& order)
{
    const QSize size = order.snapshot.imgSize;
    const int antialias = order.snapshot.antialias;
    const ptrdiff_t rowWidth = order.GetSampleSize().width();
    // A bitmap of our own, since the engine's frame would have an even width.
    CDib pixels;
    std::vector<uint32_t> counts;
    // The buffer holds the sample rows of one bitmap row and is reused, so memory does not grow
    // with the poster's height.
    if (!pixels.Create(size.width(), 1, order.bitCount) ||
        !TryAllocate(rowWidth * antialias * sizeof(uint32_t), [&] { counts.resize(rowWidth * antialias); }))
        throw CException(tr("Error writing bitmap."));

    SaveFile(order.path, [&](QIODevice& file) {
        WriteBmpHeaders(file, size, order.bitCount, order.dotsPerInch, order.path);
        for (int row = 0; row < size.height(); row++) {
            // With an antialias of 3, bitmap row 2 is made from sample rows 6, 7 and 8.
            for (int i = 0; i < antialias; i++)
                m_file.ReadRow(row * antialias + i, counts.data() + i * rowWidth);
            ColorizeRow(pixels, 0, {counts.data(), rowWidth, antialias}, GetColorTable());
            WriteAll(file, pixels.GetRow(0), pixels.GetStride(), order.path);
        }
    });
    // Reached just when the bitmap has been saved. If saving throws, the working file and its rows
    // remain.
    m_file.Close();
    QFile::remove(order.GetWorkingPath());
}
