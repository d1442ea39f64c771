#pragma once

#include "net/protocol/Protocol.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <optional>
#include <type_traits>

/// The bytes of a wire record.
template <class Fields>
requires std::is_trivially_copyable_v<Fields> QByteArrayView BytesOf(const Fields& fields)
{
    return {reinterpret_cast<const char*>(&fields), sizeof fields};
}

/// A packet as it arrived. Nothing in it has been checked.
struct Packet {
    PacketType type;
    QByteArray payload;

    /// The record that the payload begins with; nothing when it is too short.
    template <class Fields>
    std::optional<Fields> GetFields() const
    {
        if (payload.size() < qsizetype{sizeof(Fields)})
            return std::nullopt;
        Fields fields;
        std::memcpy(&fields, payload.constData(), sizeof fields);
        return fields;
    }

    /// What follows that record, once GetFields has found it.
    template <class Fields>
    QByteArrayView GetTail() const
    {
        return QByteArrayView(payload).sliced(sizeof(Fields));
    }
};
