#pragma once

#include <QFile>

#include <cstdint>
#include <vector>

/// The working file of an image that is too large for memory: rows of escape times in the order in which they
/// arrived, and the map that finds them again. Failures are thrown as CFileException. One thread at a time.
class CRowFile {
public:
    /// For each row the index of its record, or NotStored.
    using RowMap = std::vector<uint32_t>;
    static constexpr uint32_t NotStored = 0xFFFFFFFF;

    /// Creates the file, or empties it. `rowWidth` counts samples.
    void Create(const QString& path, int rowWidth, int rowCount);
    /// Opens a file to go on with it. Rows that the map names but the file lacks count as not stored.
    void Resume(const QString& path, int rowWidth, RowMap rowMap);
    /// Waits until the rows are on the disk, so that a saved map cannot promise more than the file holds.
    void Flush();
    void Close();

    /// After a failure the row is not in the map, and the file is as it was.
    void AppendRow(int row, const uint32_t* counts);
    /// A row that is not stored is a failure. The counts are whatever the file says: limit them before use.
    void ReadRow(int row, uint32_t* counts);

    const RowMap& GetRowMap() const { return m_rowMap; }

private:
    void Open(const QString& path, int rowWidth, QIODevice::OpenMode mode);

    QFile m_file;
    RowMap m_rowMap;
    qint64 m_recordSize = 0;
    uint32_t m_recordCount = 0;
};
