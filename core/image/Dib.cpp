/*
 * Holds an uncompressed bitmap in the row layout of a BMP file and moves it to and from QImage,
 * BMP files and archives. Because memory and file share the layout, writing is a header followed
 * by m_bits, and both ways of loading go through ReadPixels, which fills a separate bitmap and
 * swaps it in only when complete. Size, depth and bits have to change together. Rows run bottom up
 * here and top down in QImage, so the conversions reverse them.
 */
#include "core/image/Dib.h"

#include "platform/Archive.h"
#include "platform/Exception.h"
#include "platform/File.h"
#include "platform/Memory.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr double MetresPerInch = 0.0254;
constexpr uint32_t Opaque = 0xFF000000;

#pragma pack(push, 1)
/// The file header and the information header of a BMP file.
struct BmpHeaders {
    static constexpr uint16_t Signature = 'B' | 'M' << 8;
    static constexpr uint32_t InfoSize = 40;

    uint16_t signature = Signature;
    uint32_t fileSize = 0;
    uint32_t reserved = 0;
    uint32_t pixelOffset = sizeof(BmpHeaders);
    uint32_t infoSize = InfoSize;
    int32_t width = 0;
    int32_t height = 0;  ///< Negative when the top row comes first.
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t xPixelsPerMetre = 0;
    int32_t yPixelsPerMetre = 0;
    uint32_t colorsUsed = 0;
    uint32_t colorsImportant = 0;
};
#pragma pack(pop)
// The struct goes to and from files as raw bytes; without the packing, fileSize would start at
// byte 4 instead of 2.
static_assert(sizeof(BmpHeaders) == 54);

/// What precedes the pixels in an archive.
struct BitmapRecord {
    int32_t type = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowBytes = 0;
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t unused = 0;
};
static_assert(sizeof(BitmapRecord) == 24);

bool IsValidFormat(int width, int height, int bitCount)
{
    // The stride has to fit an int because GetStride returns one: at 32 bits, a width of 536870912
    // gives 2147483648 and is refused.
    return width > 0 && height > 0 && (bitCount == 16 || bitCount == 24 || bitCount == 32) &&
           std::in_range<int>(CDib::StrideOf(width, bitCount));
}

constexpr uint32_t FileHeaderSize = 14;
// Files with an information header this short can pass IsBmpFile, though ReadBmp, which needs 40
// bytes, refuses them.
constexpr uint32_t SmallestInfoSize = 12;

/// The headers of a BMP file that is as long as they say, with the length of the file.
std::optional<std::pair<BmpHeaders, qint64>> ReadBmpHeaders(const QString& path)
{
    QFile file(path);
    BmpHeaders headers;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A short read is no failure yet: fields that were not reached keep their defaults, and only
    // the first 18 bytes, up to infoSize, are required.
    const qint64 read = file.read(reinterpret_cast<char*>(&headers), sizeof headers);
    const qint64 length = file.size();
    const bool lengthFits = headers.fileSize == length ||
                            (headers.fileSize == 0 && length > std::numeric_limits<uint32_t>::max());
    // The sum is taken in 64 bits, since an infoSize of 0xFFFFFFFF plus 14 would otherwise wrap to
    // 13.
    if (read < qint64{FileHeaderSize + sizeof headers.infoSize} ||
        headers.signature != BmpHeaders::Signature || !lengthFits || headers.infoSize < SmallestInfoSize ||
        headers.pixelOffset < FileHeaderSize + uint64_t{headers.infoSize} || headers.pixelOffset > length)
        return std::nullopt;
    return std::pair(headers, length);
}

uint32_t Widen555(uint32_t pixel)
{
    // Each five-bit channel moves to the top of its byte, and its upper three bits fill the gap
    // below, so 31 becomes 255 and 16 becomes 132. Bits above the lowest 15 are ignored.
    const uint32_t high = (pixel & 0x7C00) << 9 | (pixel & 0x03E0) << 6 | (pixel & 0x001F) << 3;
    return high | (high >> 5 & 0x070707);
}

void WidenRow(const uint8_t* source, int bitCount, int width, uint32_t* target)
{
    // Every pixel but the last is read as a whole word, together with the start of its neighbour.
    const size_t pixelSize = bitCount / 8;
    const auto convert = [&](auto widen) {
        uint32_t pixel = 0;
        for (int x = 0; x < width - 1; ++x, source += pixelSize) {
            std::memcpy(&pixel, source, sizeof pixel);
            target[x] = widen(pixel) | Opaque;
        }
        // A whole word here could run past the buffer: in a 24-bit row of four pixels the last
        // begins at byte 9 of 12. Upper bytes left from the pixel before are masked by Widen555 or
        // covered by Opaque.
        std::memcpy(&pixel, source, pixelSize);
        target[width - 1] = widen(pixel) | Opaque;
    };
    if (bitCount == 16)
        convert(Widen555);
    else
        convert([](uint32_t pixel) { return pixel; });
}

}  // namespace

CDib& CDib::operator=(CDib&& other) noexcept
{
    // The temporary empties the other bitmap and carries off the old pixels; on self-assignment
    // the swap brings them back.
    CDib(std::move(other)).Swap(*this);
    return *this;
}

int64_t CDib::StrideOf(int width, int bitCount)
{
    // Rounds up to whole 32-bit words: five pixels of 24 bits are 120 bits, or 15 bytes, and take
    // 16.
    return (int64_t{width} * bitCount + 31) / 32 * 4;
}

bool CDib::Create(int width, int height, int bitCount)
{
    if (!IsValidFormat(width, height, bitCount))
        return false;
    const uint64_t size = StrideOf(width, bitCount) * height;
    // The new vector is complete before it replaces m_bits, so a failure keeps the old bitmap; its
    // zeros are the black pixels.
    if (!TryAllocate(size, [&] { m_bits = std::vector<uint8_t>(size); }))
        return false;
    m_size = {width, height};
    m_bitCount = bitCount;
    return true;
}

void CDib::Destroy()
{
    *this = CDib();
}

bool CDib::Copy(const CDib& source)
{
    if (source.IsEmpty())
        return false;
    // A vector that has to grow allocates a whole new block, so the full size is asked for;
    // otherwise the present block is reused.
    const size_t growth = source.m_bits.size() > m_bits.capacity() ? source.m_bits.size() : 0;
    if (!TryAllocate(growth, [&] { m_bits = source.m_bits; }))
        return false;
    m_size = source.m_size;
    m_bitCount = source.m_bitCount;
    return true;
}

void CDib::Swap(CDib& other) noexcept
{
    std::swap(m_size, other.m_size);
    std::swap(m_bitCount, other.m_bitCount);
    m_bits.swap(other.m_bits);
}

void CDib::Attach(CDib&& source)
{
    *this = std::move(source);
}

CDib CDib::Detach()
{
    // The move is needed because CDib cannot be copied; it leaves this bitmap empty.
    return std::move(*this);
}

bool CDib::FromBitmap(const QImage& image)
{
    const bool packed = image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    const QImage source = image.convertToFormat(packed ? QImage::Format_BGR888 : QImage::Format_RGB32);
    if (!Create(source.width(), source.height(), source.depth()))
        return false;
    // Padding is left out and stays zero from Create, which matters because operator== compares it
    // too.
    const size_t rowBytes = static_cast<size_t>(GetWidth()) * m_bitCount / 8;
    for (int row = 0; row < GetHeight(); ++row)
        std::memcpy(GetRow(row), source.constScanLine(GetHeight() - 1 - row), rowBytes);
    if (!packed) {
        // Format_RGB32 has 0xFF in the spare byte. At 32 bits a row has no padding, so every
        // fourth byte is a spare one.
        for (size_t unused = 3; unused < m_bits.size(); unused += 4)
            m_bits[unused] = 0;
    }
    return true;
}

bool CDib::ToBitmap(QImage& image) const
{
    if (IsEmpty())
        return false;
    // A shared image is replaced, as scanLine would first make a copy of its pixels.
    if (image.size() != m_size || image.format() != QImage::Format_RGB32 || !image.isDetached()) {
        const bool fits = FitsInMemory(StrideOf(GetWidth(), 32) * GetHeight());
        QImage fresh = fits ? QImage(m_size, QImage::Format_RGB32) : QImage();
        if (fresh.isNull())
            return false;
        image = std::move(fresh);
    }
    for (int row = 0; row < GetHeight(); ++row) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(GetHeight() - 1 - row));
        WidenRow(GetRow(row), m_bitCount, GetWidth(), line);
    }
    return true;
}

bool CDib::Load(const QString& path)
{
    try {
        CArchive::LoadFile(path, [this](CArchive& file) { ReadBmp(file); });
        return true;
    } catch (const CException&) {
        return false;
    }
}

void CDib::ReadBmp(CArchive& file)
{
    BmpHeaders headers;
    file.Read(&headers, sizeof headers);
    // The smallest int32_t is excluded because std::abs cannot negate it.
    file.Check(headers.signature == BmpHeaders::Signature && headers.infoSize >= BmpHeaders::InfoSize &&
               headers.compression == 0 && headers.pixelOffset >= sizeof headers &&
               headers.height != std::numeric_limits<int32_t>::min());
    for (size_t offset = sizeof headers; offset < headers.pixelOffset; ++offset)
        file.Read<uint8_t>();
    ReadPixels(file, headers.width, std::abs(headers.height), headers.bitCount);
    if (headers.height < 0) {
        // A file that starts with the top row is turned over by swapping rows from both ends: of
        // five, 0 and 4, then 1 and 3, while 2 stays.
        for (int low = 0, high = GetHeight() - 1; low < high; ++low, --high)
            std::swap_ranges(GetRow(low), GetRow(low + 1), GetRow(high));
    }
}

void CDib::ReadPixels(CArchive& archive, int width, int height, int bitCount)
{
    archive.Check(IsValidFormat(width, height, bitCount));
    archive.Require(height, StrideOf(width, bitCount));
    CDib loaded;
    if (!loaded.Create(width, height, bitCount))
        throw CArchiveException(CArchiveException::Cause::Generic, archive.GetFileName());
    archive.Read(loaded.m_bits.data(), loaded.m_bits.size());
    Swap(loaded);
}

bool CDib::Write(QIODevice& file, float dotsPerInch, const QString& name) const
{
    if (IsEmpty())
        return false;
    WriteBmpHeaders(file, m_size, m_bitCount, dotsPerInch, name);
    WriteAll(file, m_bits.data(), std::ssize(m_bits), name);
    return true;
}

bool CDib::Save(const QString& path, float dotsPerInch, QString* fileError) const
{
    if (IsEmpty())
        return false;
    try {
        // Write returns false only for an empty bitmap, which has already been turned away without
        // touching fileError.
        SaveFile(path, [&](QIODevice& file) { Write(file, dotsPerInch, path); });
        return true;
    } catch (const CFileException& error) {
        if (fileError)
            *fileError = error.GetErrorMessage();
        return false;
    }
}

void CDib::Serialize(CArchive& archive)
{
    BitmapRecord record{.width = GetWidth(),
                        .height = GetHeight(),
                        .rowBytes = GetStride(),
                        .bitCount = static_cast<uint16_t>(m_bitCount)};
    if (archive.IsLoading()) {
        archive.Read(&record, sizeof record);
        // With a row length other than our own stride, each row would be shifted against the last,
        // so the record is refused.
        archive.Check(record.planes == 1 && record.rowBytes == StrideOf(record.width, record.bitCount));
        ReadPixels(archive, record.width, record.height, record.bitCount);
        return;
    }
    if (IsEmpty())
        throw CArchiveException(CArchiveException::Cause::Generic, archive.GetFileName());
    archive.Write(&record, sizeof record);
    archive.Write(m_bits.data(), m_bits.size());
}

bool IsBmpFile(const QString& path)
{
    return ReadBmpHeaders(path).has_value();
}

bool IsWholeBmpFile(const QString& path, QSize size, int bitCount)
{
    const auto found = ReadBmpHeaders(path);
    if (!found || !IsValidFormat(size.width(), size.height(), bitCount))
        return false;
    const auto& [headers, length] = *found;
    // Either row order is accepted, and bytes after the pixels are allowed; widening the height to
    // 64 bits lets std::abs take any value.
    return headers.infoSize >= BmpHeaders::InfoSize && headers.compression == 0 &&
           headers.width == size.width() && std::abs(int64_t{headers.height}) == size.height() &&
           headers.bitCount == bitCount &&
           length - headers.pixelOffset >= CDib::StrideOf(size.width(), bitCount) * size.height();
}

void WriteBmpHeaders(QIODevice& file, QSize size, int bitCount, float dotsPerInch, const QString& name)
{
    BmpHeaders headers{
        .width = size.width(), .height = size.height(), .bitCount = static_cast<uint16_t>(bitCount)};
    // Beyond 4 GiB both sizes stay 0, which tells a reader to work them out.
    const uint64_t stride = CDib::StrideOf(size.width(), bitCount);
    const uint64_t imageSize = stride * size.height();
    // The file size is the larger of the two, so testing it settles both fields.
    if (std::in_range<uint32_t>(imageSize + sizeof headers)) {
        headers.imageSize = static_cast<uint32_t>(imageSize);
        headers.fileSize = headers.imageSize + sizeof headers;
    }
    // At 96 dots per inch this gives 3780, rounded from 3779.5.
    headers.xPixelsPerMetre = static_cast<int32_t>(std::lround(dotsPerInch / MetresPerInch));
    headers.yPixelsPerMetre = headers.xPixelsPerMetre;
    WriteAll(file, &headers, sizeof headers, name);
}
