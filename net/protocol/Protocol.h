// The render protocol as it goes over the wire: little-endian, no padding. A connection opens with a
// Greeting from each side; every packet is a PacketHeader and a payload that begins with one of these
// records.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little);

using ProtocolTag = std::array<char, 4>;

inline constexpr uint32_t ProtocolVersion = 1;
inline constexpr uint32_t SnapshotFormat = 1;
inline constexpr ProtocolTag HelloTag{'V', 'm', 'H', 'i'};  ///< From the side that opened the connection.
inline constexpr ProtocolTag ReplyTag{'V', 'm', 'O', 'k'};
inline constexpr ProtocolTag ServerMagic{'V', 'm', 'c', 't'};
inline constexpr int ProgressIntervalMs = 1000;
inline constexpr int MaxServerThreads = 256;
inline constexpr uint32_t MaxLargePayload = 1 << 30;  ///< Of a packet with a snapshot, rows or pixels.
inline constexpr uint32_t MaxSmallPayload = 64 << 10;

enum class PacketType : int32_t {
    InfoRequest = 1,
    InfoReply = 2,
    HostNameRequest = 3,
    HostNameReply = 4,
    FrameJob = 5,
    FrameResult = 6,
    Shutdown = 7,
    Cancel = 8,
    ProgressRequest = 9,
    ProgressReport = 10,
    StripSetup = 11,
    StripRequest = 12,
    StripResult = 13,
    SysInfoRequest = 14,
    SysInfoReply = 15,
};

enum class ShutdownAction : int32_t { Exit, LogOff, Reboot, PowerDown };

/// A render time as a peer reports it, or 0 when that is no possible time.
constexpr double SaneSeconds(float seconds)
{
    constexpr float Year = 365 * 24 * 3600;
    return seconds > 0 && seconds < Year ? seconds : 0;
}

struct Greeting {
    ProtocolTag tag;
    uint32_t version;
};

struct PacketHeader {
    PacketType type;
    uint32_t length;  ///< Of the payload.
};

/// The payload of the requests that have no record of their own.
struct CommandFields {
    int32_t a;
    int32_t b;
};

struct InfoRequestFields {
    ProtocolTag magic;
    uint32_t version;
};

struct InfoReplyFields {
    static constexpr uint32_t AnswersSysInfo = 1;

    ProtocolTag magic;
    uint32_t version;
    int32_t cpuCount;
    int32_t threadCount;
    uint32_t snapshotFormat;
    uint32_t options;
};

/// A frame job or a strip setup. The archived snapshot follows.
struct JobFields {
    int32_t id;     ///< The record id, or the render id.
    int32_t value;  ///< The frame index, or the rows per strip.
    uint32_t snapshotSize;
};

/// The pixels follow, bottom row first.
struct FrameResultFields {
    int32_t recordId;
    int32_t frame;
    float seconds;
    int32_t width;
    int32_t height;
    uint16_t bitCount;
    uint16_t unused;
    uint32_t imageSize;
};

struct ProgressReportFields {
    int32_t percent;
};

struct StripRequestFields {
    int32_t renderId;
    int32_t thread;
    int32_t firstRow;
    int32_t endRow;
};

/// The escape times follow, 32 bits each.
struct StripResultFields {
    StripRequestFields request;
    float seconds;
    uint32_t unused;
};

struct OperatingSystemFields {
    static constexpr uint32_t LinuxPlatform = 0x100;
    static constexpr uint8_t ServerProduct = 3;

    int32_t majorVersion;
    int32_t minorVersion;
    int32_t buildNumber;
    uint32_t platformId;
    uint16_t servicePackMajor;
    uint16_t servicePackMinor;
    uint16_t suiteMask;
    uint8_t productType;
    uint8_t reserved1;
    uint16_t processorArchitecture;
    uint16_t reserved2;
    int32_t processorType;
    uint16_t processorLevel;
    uint16_t processorRevision;
};

struct SysInfoFields {
    enum class Library : uint32_t { Gmp, Mpir };
    enum class Platform : uint32_t { Bits32, Bits64 };
    enum class Target : uint32_t { Pentium4, Core2 };

    uint16_t minorVersion;
    uint16_t majorVersion;
    uint16_t revision;
    uint16_t build;
    std::array<int32_t, 3> libraryVersion;
    Library library;
    Platform platform;
    Target target;
    OperatingSystemFields system;
    std::array<char, 244> unused;
};

static_assert(sizeof(InfoReplyFields) == 24 && sizeof(FrameResultFields) == 28 &&
              sizeof(StripResultFields) == 24);
static_assert(sizeof(OperatingSystemFields) == 36 && sizeof(SysInfoFields) == 312);
