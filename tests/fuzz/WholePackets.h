#pragma once

#include "net/protocol/Protocol.h"

#include <QByteArray>

#include <cstring>
#include <functional>

/// Calls `use` for each whole packet at the start of the bytes, in their order. Returns where the first
/// packet that is not whole begins: the size of the bytes when there is none.
inline qsizetype ForEachWholePacket(const QByteArray& bytes,
                                    const std::function<void(const PacketHeader&, QByteArray payload)>& use)
{
    qsizetype at = 0;
    PacketHeader header{};
    while (bytes.size() - at >= qsizetype{sizeof header}) {
        std::memcpy(&header, bytes.constData() + at, sizeof header);
        if (header.length > bytes.size() - at - qsizetype{sizeof header})
            break;
        use(header, bytes.mid(at + qsizetype{sizeof header}, header.length));
        at += qsizetype{sizeof header} + header.length;
    }
    return at;
}
