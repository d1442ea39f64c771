// The discovery datagram as it goes over the wire: little-endian, no padding.
#pragma once

#include <array>
#include <cstdint>

enum class DiscoveryType : uint16_t { Request, Reply };

#pragma pack(push, 1)

/// A request fills in at most the name, of the one server that is to answer.
struct DiscoveryBody {
    static constexpr int MaxName = 128;

    std::array<char, MaxName + 1> name;
    std::array<char, 33> unused1;
    int32_t busy;
    uint16_t unused2;
    uint32_t clientAddress;  ///< Of a busy server, in network byte order.
    std::array<char, 84> unused3;
};

struct DiscoveryPacket {
    static constexpr std::array<char, 4> Magic{'Z', 'e', 'p', 't'};
    static constexpr uint16_t Version = 0x0101;

    std::array<char, 4> magic;
    uint16_t version;
    DiscoveryType type;
    DiscoveryBody body;
    uint16_t checksum;
};

#pragma pack(pop)

static_assert(sizeof(DiscoveryBody) == 256 && sizeof(DiscoveryPacket) == 266);
