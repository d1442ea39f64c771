/*
 * Writes a stream of positioned byte blocks to a hidden temporary file and renames it over the
 * target at the end. The calls come in the order SetFileName, Run, Receive for each block,
 * EndOfStream, ReplaceOldFile. Whatever still has its temporary name when the filter is destroyed
 * is deleted.
 */
#include "avi/graph/filters/FileWriter.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

Result ResultOfCall(int returned)
{
    return returned < 0 ? ResultFromErrno(errno) : Result::Ok;
}

}  // namespace

CFileWriter::~CFileWriter()
{
    if (m_file >= 0)
        close(m_file);
    if (!m_temporaryPath.isEmpty())
        unlink(m_temporaryPath.constData());
}

Result CFileWriter::SetFileName(const QString& path)
{
    m_path = QFile::encodeName(path);
    struct stat old {};
    // A missing file is fine, as Run makes a new one, but an empty path also gives ENOENT and must
    // fail.
    if (stat(m_path.constData(), &old) < 0)
        return errno == ENOENT && !path.isEmpty() ? Result::Ok : ResultFromErrno(errno);
    return S_ISREG(old.st_mode) ? ResultOfCall(access(m_path.constData(), W_OK)) : Result::NotRegularFile;
}

Result CFileWriter::Run()
{
    constexpr mode_t Everyone = 0666;
    // The temporary file lies in the target's own folder, because rename cannot cross file
    // systems. For "a/b.avi" the path starts with "a/."; without a slash it is relative, like the
    // target.
    const QByteArray path =
        m_path.left(m_path.lastIndexOf('/') + 1) + '.' + QUuid::createUuid().toByteArray(QUuid::Id128);
    m_file = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Everyone);
    if (m_file < 0)
        return ResultFromErrno(errno);
    // Set only once the file exists, so that the destructor removes nothing that Run did not
    // create.
    m_temporaryPath = path;
    return Result::Ok;
}

Result CFileWriter::ReplaceOldFile()
{
    const Result result = ResultOfCall(std::rename(m_temporaryPath.constData(), m_path.constData()));
    if (!Failed(result))
        m_temporaryPath.clear();
    return result;
}

Result CFileWriter::ReceiveConnection(const MediaType& type)
{
    return type.major == MediaType::Major::Stream ? Result::Ok : Result::TypeNotAccepted;
}

Result CFileWriter::Receive(const MediaSample& sample)
{
    for (size_t done = 0; done < sample.data.size();) {
        const auto rest = sample.data.subspan(done);
        // A call may write only part of the block, so the loop goes on from there. The explicit
        // offset lets a later sample overwrite earlier bytes.
        const ssize_t written =
            pwrite(m_file, rest.data(), rest.size(), sample.start + static_cast<off_t>(done));
        if (written >= 0)
            done += static_cast<size_t>(written);
        else if (errno != EINTR)
            return ResultFromErrno(errno);
    }
    return Result::Ok;
}

Result CFileWriter::EndOfStream()
{
    // Some file systems tell of a full disk only now.
    const Result synced = ResultOfCall(fsync(m_file));
    // The descriptor is given up even if closing fails, so that the destructor does not close it
    // again.
    const Result closed = ResultOfCall(close(std::exchange(m_file, -1)));
    return Failed(synced) ? synced : closed;
}
