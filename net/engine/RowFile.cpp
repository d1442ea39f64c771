/*
 * Stores fixed-size records one after another and keeps in m_rowMap which record holds which row.
 * Create or Resume must come first, as they set the record size and the map that AppendRow and
 * ReadRow use. Reads and appends each seek for themselves, so they can be mixed in any order.
 */
#include "net/engine/RowFile.h"

#include "platform/File.h"

#include <unistd.h>

#include <cerrno>

using Action = CFileException::Action;

void CRowFile::Create(const QString& path, int rowWidth, int rowCount)
{
    Open(path, rowWidth, QIODevice::Truncate);
    m_rowMap.assign(static_cast<size_t>(rowCount), NotStored);
}

void CRowFile::Resume(const QString& path, int rowWidth, RowMap rowMap)
{
    Open(path, rowWidth, QIODevice::ExistingOnly);
    m_rowMap = std::move(rowMap);
    for (uint32_t& record : m_rowMap) {
        // With two whole records in the file, an entry of 3 becomes NotStored; an entry of 1
        // stays.
        if (record >= m_recordCount)
            record = NotStored;
    }
}

void CRowFile::Open(const QString& path, int rowWidth, QIODevice::OpenMode mode)
{
    Close();
    m_file.setFileName(path);
    // Unbuffered, so that a failure belongs to the row that is being written.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | mode))
        throw CFileException(mode == QIODevice::Truncate ? Action::Create : Action::Open, path, m_file);
    m_recordSize = rowWidth * qint64{sizeof(uint32_t)};
    // The division drops an incomplete last record: at 1000 samples a record is 4000 bytes, so
    // 9000 bytes hold two, and the next append starts at 8000. The width must not be zero.
    m_recordCount = static_cast<uint32_t>(m_file.size() / m_recordSize);
}

void CRowFile::Flush()
{
    if (m_file.isOpen() && fdatasync(m_file.handle()) != 0) {
        const QString reason = qt_error_string(errno);
        throw CFileException(Action::Write, m_file.fileName(), reason);
    }
}

void CRowFile::Close()
{
    m_file.close();
}

void CRowFile::AppendRow(int row, const uint32_t* counts)
{
    const qint64 end = m_recordCount * m_recordSize;
    try {
        if (!m_file.seek(end))
            throw CFileException(Action::Write, m_file.fileName(), m_file);
        WriteAll(m_file, counts, m_recordSize, m_file.fileName());
    } catch (const CFileException&) {
        // Cuts off a partly written record. The count and the map change only after a full write.
        m_file.resize(end);
        throw;
    }
    m_rowMap.at(row) = m_recordCount++;
}

void CRowFile::ReadRow(int row, uint32_t* counts)
{
    const uint32_t record = m_rowMap.at(row);
    if (record == NotStored)
        throw CFileException(Action::Read, m_file.fileName(), qt_error_string(ENODATA));
    if (!m_file.seek(record * m_recordSize) ||
        m_file.read(reinterpret_cast<char*>(counts), m_recordSize) != m_recordSize)
        throw CFileException(Action::Read, m_file.fileName(), m_file);
}
