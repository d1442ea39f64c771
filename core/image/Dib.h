#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CArchive;
class QIODevice;

/// A bitmap laid out as in a BMP file: bottom row first, each row padded to four bytes. A pixel has 16 bits
/// (5-5-5), 24 (blue, green, red) or 32 (the same and an unused byte). An operation that fails leaves the
/// bitmap as it was. One thread at a time.
class CDib {
public:
    CDib() = default;
    CDib(CDib&& other) noexcept { Swap(other); }
    CDib& operator=(CDib&& other) noexcept;

    /// The bytes from one row to the next.
    static int64_t StrideOf(int width, int bitCount);

    /// All black. False for a size or depth that makes no sense, or that memory cannot hold.
    [[nodiscard]] bool Create(int width, int height, int bitCount);
    void Destroy();
    [[nodiscard]] bool Copy(const CDib& source);
    void Swap(CDib& other) noexcept;
    void Attach(CDib&& source);  ///< Takes over the pixels and leaves the source empty.
    CDib Detach();

    bool IsEmpty() const { return m_bits.empty(); }
    int GetWidth() const { return m_size.width(); }
    int GetHeight() const { return m_size.height(); }
    QSize GetSize() const { return m_size; }
    int GetBitCount() const { return m_bitCount; }
    int GetStride() const { return static_cast<int>(StrideOf(GetWidth(), m_bitCount)); }
    std::span<uint8_t> GetBits() { return m_bits; }
    std::span<const uint8_t> GetBits() const { return m_bits; }
    /// Row 0 is the bottom of the picture.
    uint8_t* GetRow(int row) { return m_bits.data() + int64_t{row} * GetStride(); }
    const uint8_t* GetRow(int row) const { return m_bits.data() + int64_t{row} * GetStride(); }
    bool operator==(const CDib&) const = default;

    /// A 24-bit bitmap from an image in Format_BGR888 or Format_RGB888, a 32-bit one from any other.
    [[nodiscard]] bool FromBitmap(const QImage& image);
    /// The picture right way up, in Format_RGB32. Reuses the image's memory when it has that size already.
    [[nodiscard]] bool ToBitmap(QImage& image) const;

    /// Reads an uncompressed BMP file of one of our depths.
    [[nodiscard]] bool Load(const QString& path);
    /// Writes a BMP file. False when the bitmap is empty; throws CFileException, with `name` in the message.
    bool Write(QIODevice& file, float dotsPerInch, const QString& name) const;
    /// Replaces the file only once all is written. `fileError` gets the message when the file was to blame.
    [[nodiscard]] bool Save(const QString& path, float dotsPerInch, QString* fileError = nullptr) const;

    /// Storing an empty bitmap throws, as does loading one that is damaged or too large.
    void Serialize(CArchive& archive);

private:
    void ReadBmp(CArchive& file);
    void ReadPixels(CArchive& archive, int width, int height, int bitCount);

    QSize m_size{0, 0};
    int m_bitCount = 0;
    std::vector<uint8_t> m_bits;
};

/// Whether the file begins with the headers of a BMP file, and is as long as they say. A file beyond 4 GiB
/// may give its length as 0, which we write there.
bool IsBmpFile(const QString& path);
/// Whether the file is a BMP file of that size and depth, uncompressed, with all its pixels.
bool IsWholeBmpFile(const QString& path, QSize size, int bitCount);

/// Starts a BMP file whose rows the caller appends. Throws CFileException, with `name` in the message.
void WriteBmpHeaders(QIODevice& file, QSize size, int bitCount, float dotsPerInch, const QString& name);
