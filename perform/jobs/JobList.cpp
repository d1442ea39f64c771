/*
 * Loads and saves a job list as one archive, through a single Serialize that runs in both
 * directions, so the order of its steps is the file format.
 */
#include "perform/jobs/JobList.h"

#include "platform/Archive.h"

namespace {

constexpr QByteArrayView Magic = "VmcJ";
constexpr uint32_t Version = 1;

}  // namespace

bool CJobList::Read(const QString& path)
{
    return ReportErrors([&] {
        // Filled apart and moved in only at the end, so that a failure halfway cannot leave a
        // mixed list.
        CJobList loaded;
        CArchive::LoadFile(path, [&](CArchive& ar) { loaded.Serialize(ar); });
        *this = std::move(loaded);
    });
}

bool CJobList::Write(const QString& path)
{
    return ReportErrors([&] { CArchive::SaveFile(path, [this](CArchive& ar) { Serialize(ar); }); });
}

void CJobList::Serialize(CArchive& ar)
{
    ar.ExchangeMagic(Magic);
    ar.ExchangeVersion(Version);
    if (ar.IsStoring())
        ar.WriteCount(jobs.size());
    else
        jobs.resize(ar.ReadCount(CJobInfo::MinArchiveSize));
    for (CJobInfo& job : jobs)
        job.Serialize(ar);
    ar.Exchange(counter);
    ar.Check(counter >= 0);
}
