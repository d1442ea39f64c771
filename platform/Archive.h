#pragma once

#include "platform/Exception.h"

#include <QByteArrayView>
#include <QString>

#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>

class QIODevice;

/// A number or enumeration that is stored as its own bytes.
template <class T>
concept ArchiveScalar = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

/// The binary form of projects, jobs, packets and the clipboard: little-endian, fixed widths, no padding.
/// A loading archive treats its input as hostile. Failures are thrown as CArchiveException or
/// CFileException. One thread at a time.
class CArchive {
    static_assert(std::endian::native == std::endian::little);

public:
    enum class Mode { Load, Store };
    using Serializer = std::function<void(CArchive&)>;

    /// The device must be open, and know its size when loading. `fileName` is used in messages.
    CArchive(QIODevice& device, Mode mode, QString fileName);

    static void LoadFile(const QString& path, const Serializer& serialize);
    static void SaveFile(const QString& path, const Serializer& serialize);  ///< Atomic, like ::SaveFile.
    static void LoadBytes(QByteArrayView bytes, const QString& name, const Serializer& serialize);
    static QByteArray StoreBytes(const Serializer& serialize);

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }
    const QString& GetFileName() const { return m_fileName; }

    void Write(const void* data, uint64_t size);
    void Read(void* data, uint64_t size);

    /// An element count: 16 bits, or 0xFFFF and 32 bits.
    void WriteCount(uint64_t count);
    /// Refuses a count whose elements, of at least `elementSize` bytes each, cannot all follow.
    uint32_t ReadCount(uint64_t elementSize);

    uint64_t GetRemaining() const;
    /// Refuses the archive unless that many elements can still follow. Call it before allocating.
    void Require(uint64_t count, uint64_t elementSize = 1) const;
    /// Refuses the archive unless the condition holds.
    void Check(bool condition) const;
    [[noreturn]] void ThrowBadFormat() const;

    template <ArchiveScalar T>
    CArchive& operator<<(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }
    template <ArchiveScalar T>
    CArchive& operator>>(T& value)
    {
        Read(&value, sizeof value);
        return *this;
    }

    /// One byte; anything but 0 reads as true. A template, so that a pointer is not taken for a flag.
    CArchive& operator<<(std::same_as<bool> auto value) { return *this << uint8_t{value}; }
    CArchive& operator>>(bool& value);

    /// UTF-8 behind its length: 8 bits, or 0xFF and 16 bits, or 0xFF 0xFFFF and 32 bits.
    CArchive& operator<<(const QString& text);
    CArchive& operator>>(QString& text);

    template <class T>
    T Read()
    {
        T value{};
        *this >> value;
        return value;
    }

    /// Stores or loads the values in order, whichever way the archive goes.
    template <class... T>
    void Exchange(T&... values)
    {
        if (IsStoring())
            (*this << ... << values);
        else
            (*this >> ... >> values);
    }

    /// Stores the version, or loads one and refuses it when it is newer (or negative).
    void ExchangeVersion(uint32_t version);
    /// Stores a file's signature, or loads one and refuses any other.
    void ExchangeMagic(QByteArrayView magic);

private:
    QIODevice& m_device;
    Mode m_mode;
    QString m_fileName;
    qint64 m_size;
};
