/*
 * Reads and writes text by lines on a device that the caller keeps open. Load and Save open the
 * file, wrap it for the length of the callback and leave opening and replacing to LoadFile and
 * SaveFile, so the callback must not keep the reference.
 */
#include "platform/TextFile.h"

#include "platform/File.h"

#include <QIODevice>

namespace {

// The longest honest line is a coordinate at the highest precision, about 316,000 digits.
constexpr qsizetype MaxLineLength = 4 << 20;

}  // namespace

CTextFile::CTextFile(QIODevice& device, QString fileName)
    : m_device(device)
    , m_fileName(std::move(fileName))
{
}

void CTextFile::Load(const QString& path, const std::function<bool(CTextFile&)>& read)
{
    LoadFile(path, [&](QIODevice& device) {
        CTextFile file(device, path);
        if (!read(file))
            throw CArchiveException(CArchiveException::Cause::BadFormat, path);
    });
}

void CTextFile::Save(const QString& path, const std::function<void(CTextFile&)>& write)
{
    SaveFile(path, [&](QIODevice& device) {
        CTextFile file(device, path);
        write(file);
    });
}

std::optional<QString> CTextFile::ReadLine()
{
    if (AtEnd())
        return std::nullopt;

    QByteArray line;
    // Each pass takes at most 1023 bytes, as readLine adds a null: a line of 3000 bytes takes
    // three.
    while (!line.endsWith('\n') && !AtEnd()) {
        if (line.size() > MaxLineLength)
            return std::nullopt;
        char chunk[1024];
        const qint64 length = m_device.readLine(chunk, sizeof chunk);
        // The loop has just seen that the device is not at its end, so reading nothing is a
        // failure too.
        if (length <= 0)
            throw CFileException(CFileException::Action::Read, m_fileName, m_device);
        line.append(chunk, length);
    }
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

bool CTextFile::AtEnd() const
{
    return m_device.atEnd();
}

void CTextFile::Write(const QString& text)
{
    // Text that already holds CR LF would get a second CR, so callers pass "\n" alone.
    const QByteArray bytes = text.toUtf8().replace("\n", "\r\n");
    WriteAll(m_device, bytes.constData(), bytes.size(), m_fileName);
}
