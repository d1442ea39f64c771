// IPv4 addresses, as numbers in host byte order, and their names. Any thread.
#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <cstdint>
#include <optional>

inline constexpr uint32_t AnyAddress = 0;
inline constexpr uint32_t BroadcastAddress = 0xFFFFFFFF;

struct Endpoint {
    uint32_t address = AnyAddress;
    int port = 0;
};

/// Nothing unless the text is a dotted address.
std::optional<uint32_t> ParseAddress(const QString& text);
QString FormatAddress(uint32_t address);

/// The address of a host given by name or as a dotted address. Throws WError.
uint32_t LookUpHost(const QString& host, QDeadlineTimer deadline);
/// The name of the host at an address; the dotted address when none is found in time.
QString LookUpName(uint32_t address, QDeadlineTimer deadline);
