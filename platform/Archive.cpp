/*
 * Moves values between memory and a QIODevice, with every byte going through Read() or Write(),
 * which throw instead of stopping short. The static functions set up a file or a buffer, wrap it
 * in an archive and hand that to the caller's serializer. When loading, a length or count found in
 * the input passes Require() before it is used, so a wrong one is refused before memory is set
 * aside for it.
 */
#include "platform/Archive.h"

#include "platform/File.h"

#include <QBuffer>

#include <limits>

namespace {

// Either value in a length field is a marker: the real length follows in a wider field.
constexpr uint8_t LongerThanByte = 0xFF;
constexpr uint16_t LongerThanWord = 0xFFFF;
constexpr uint16_t ReservedLength = 0xFFFE;  // Never the length of a text.

}  // namespace

// The size is read once, so a loading archive goes no further than the end the device had at this
// moment.
CArchive::CArchive(QIODevice& device, Mode mode, QString fileName)
    : m_device(device)
    , m_mode(mode)
    , m_fileName(std::move(fileName))
    , m_size(mode == Mode::Load ? device.size() : 0)
{
}

void CArchive::LoadFile(const QString& path, const Serializer& serialize)
{
    ::LoadFile(path, [&](QIODevice& file) {
        CArchive archive(file, Mode::Load, path);
        serialize(archive);
    });
}

void CArchive::SaveFile(const QString& path, const Serializer& serialize)
{
    ::SaveFile(path, [&](QIODevice& file) {
        CArchive archive(file, Mode::Store, path);
        serialize(archive);
    });
}

void CArchive::LoadBytes(QByteArrayView bytes, const QString& name, const Serializer& serialize)
{
    // The bytes are borrowed and not copied, so they must stay valid until `serialize` returns.
    QByteArray borrowed = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&borrowed);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, Mode::Load, name);
    serialize(archive);
}

QByteArray CArchive::StoreBytes(const Serializer& serialize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(buffer, Mode::Store, QCoreApplication::translate("CArchive", "memory"));
    serialize(archive);
    return bytes;
}

void CArchive::Write(const void* data, uint64_t size)
{
    WriteAll(m_device, data, static_cast<qint64>(size), m_fileName);
}

void CArchive::Read(void* data, uint64_t size)
{
    // Asking for more than is left means a truncated archive. A device that then yields less than
    // it holds is an I/O failure, reported with the device's own reason.
    if (size > GetRemaining())
        throw CArchiveException(CArchiveException::Cause::EndOfFile, m_fileName);
    const auto wanted = static_cast<qint64>(size);
    if (wanted > 0 && m_device.read(static_cast<char*>(data), wanted) != wanted)
        throw CFileException(CFileException::Action::Read, m_fileName, m_device);
}

void CArchive::WriteCount(uint64_t count)
{
    if (count > std::numeric_limits<uint32_t>::max())
        throw CArchiveException(CArchiveException::Cause::Generic, m_fileName);
    // 65534 still takes two bytes. 65535 is the marker itself, so it is written as the marker and
    // 32 bits, six bytes in all.
    if (count < LongerThanWord)
        *this << static_cast<uint16_t>(count);
    else
        *this << LongerThanWord << static_cast<uint32_t>(count);
}

uint32_t CArchive::ReadCount(uint64_t elementSize)
{
    uint32_t count = Read<uint16_t>();
    if (count == LongerThanWord)
        *this >> count;
    Require(count, elementSize);
    return count;
}

uint64_t CArchive::GetRemaining() const
{
    // A position past the end would give a negative difference, and a huge number once unsigned,
    // hence the floor of 0.
    return static_cast<uint64_t>(std::max<qint64>(m_size - m_device.pos(), 0));
}

void CArchive::Require(uint64_t count, uint64_t elementSize) const
{
    // Dividing avoids the overflow that count * elementSize could run into. With 10 bytes left and
    // elements of 4, 10 / 4 = 2, so a count of 3 is refused. An element size of 0 lets any count
    // pass.
    Check(elementSize == 0 || count <= GetRemaining() / elementSize);
}

void CArchive::Check(bool condition) const
{
    if (!condition)
        ThrowBadFormat();
}

void CArchive::ThrowBadFormat() const
{
    throw CArchiveException(CArchiveException::Cause::BadFormat, m_fileName);
}

CArchive& CArchive::operator>>(bool& value)
{
    value = Read<uint8_t>() != 0;
    return *this;
}

CArchive& CArchive::operator<<(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const auto length = static_cast<uint32_t>(utf8.size());
    // The length counts UTF-8 bytes, not characters. 254 takes one byte and 255 the 16-bit form.
    // 65534 already takes the 32-bit form, because the reader refuses that value in the 16-bit
    // field.
    if (length < LongerThanByte)
        *this << static_cast<uint8_t>(length);
    else if (length < ReservedLength)
        *this << LongerThanByte << static_cast<uint16_t>(length);
    else
        *this << LongerThanByte << LongerThanWord << length;
    Write(utf8.constData(), length);
    return *this;
}

CArchive& CArchive::operator>>(QString& text)
{
    uint32_t length = Read<uint8_t>();
    if (length == LongerThanByte) {
        length = Read<uint16_t>();
        Check(length != ReservedLength);
        if (length == LongerThanWord)
            *this >> length;
    }
    Require(length);
    QByteArray utf8(length, Qt::Uninitialized);
    Read(utf8.data(), length);
    text = QString::fromUtf8(utf8);
    return *this;
}

void CArchive::ExchangeVersion(uint32_t version)
{
    if (IsStoring())
        *this << version;
    else
        Check(Read<uint32_t>() <= version);
}

void CArchive::ExchangeMagic(QByteArrayView magic)
{
    if (IsStoring()) {
        Write(magic.data(), magic.size());
        return;
    }
    // A file shorter than the signature is thus reported as a bad format, where Read() alone would
    // say that it ends unexpectedly.
    Require(magic.size());
    QByteArray found(magic.size(), Qt::Uninitialized);
    Read(found.data(), found.size());
    Check(found == magic);
}
