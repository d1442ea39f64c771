/*
 * Turns movie and poster orders into jobs and back, stores jobs in an archive and formats their
 * times. A poster travels as a movie with a single point, so both kinds share one record and one
 * stored form.
 */
#include "perform/jobs/JobInfo.h"

#include "platform/Archive.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QDir>

namespace {

constexpr uint32_t Version = 1;
/// Stands before a time of 64 bits. Any other value is itself a time of 32.
constexpr auto LongTimeMarker = static_cast<int32_t>(0x8000000A);

void ExchangeTime(CArchive& ar, int64_t& time)
{
    // Writing stores the marker and then 64 bits. Reading replaces it: a first value of 1000000000
    // is the time itself, and nothing more is read.
    int32_t first = LongTimeMarker;
    ar.Exchange(first);
    if (first == LongTimeMarker)
        ar.Exchange(time);
    else
        time = first;
}

}  // namespace

CJobInfo CJobInfo::FromMovie(const MovieJob& movie)
{
    CJobInfo job;
    job.destPath = movie.path;
    job.source = movie.source;
    // The last part of the path: out/clip.avi gives clip.avi.
    job.dest = QDir(movie.path).dirName();
    job.recordInfo = movie.info;
    job.comprState = movie.compressor;
    // A job renders everything anew, and the list is written whenever it changes.
    for (CSnapshot& point : job.recordInfo.points) {
        point.cachedImage.Release();
        point.escTimes.Release();
    }
    return job;
}

CJobInfo CJobInfo::FromPoster(const PosterOrder& poster, const QString& source)
{
    CRecordInfo info;
    info.points = {poster.snapshot};
    // The resolution borrows the frame rate's field: 300 dots per inch is kept as 300, and
    // ToPoster reads it back from there.
    info.frameRate = poster.dotsPerInch;
    info.bitCount = static_cast<int16_t>(poster.bitCount);
    return FromMovie({info, {}, poster.path, source});
}

PosterOrder CJobInfo::ToPoster() const
{
    // Needs at least one point, as FromPoster provides.
    return {recordInfo.points.front(), destPath, recordInfo.bitCount, recordInfo.frameRate};
}

MovieJob CJobInfo::ToMovie() const
{
    return {recordInfo, comprState, destPath, source};
}

void CJobInfo::Serialize(CArchive& ar)
{
    ar.ExchangeVersion(Version);
    // The order of these calls is the stored format, for reading as well as writing.
    ar.Exchange(destPath, name, source, dest);
    ExchangeTime(ar, startTime);
    ExchangeTime(ar, endTime);
    ar.Exchange(status, id, errorText);
    // Relies on Waiting being the lowest status and Done the highest.
    ar.Check(status >= JobStatus::Waiting && status <= JobStatus::Done);
    recordInfo.Serialize(ar);
    comprState.Serialize(ar);
}

QString FormatJobTime(int64_t time)
{
    constexpr int Noon = 12;
    const QTime clock = QDateTime::fromSecsSinceEpoch(time).time();
    if (time == 0 || !clock.isValid())
        return "-";
    // 0:05 becomes 12:05a, 12:30 becomes 12:30p and 13:07 becomes 1:07p.
    const int hour = clock.hour() % Noon;
    return FormatText("%d:%02d%c", hour == 0 ? Noon : hour, clock.minute(), clock.hour() < Noon ? 'a' : 'p');
}
