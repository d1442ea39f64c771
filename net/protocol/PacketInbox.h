#pragma once

#include "net/protocol/Packet.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

/// The packets of one connection on their way from its reader to its owner. It is bounded, so a peer that
/// floods is slowed down instead of filling the memory. Any thread.
class CPacketInbox {
public:
    /// Waits for room. False when the inbox was closed.
    bool Put(Packet packet);
    /// The oldest packet, if any.
    std::optional<Packet> Take();
    /// Waits for the oldest packet of a type, and leaves the others in their order.
    std::optional<Packet> Take(PacketType type, std::chrono::milliseconds timeout);
    /// Ends the waits. What has arrived can still be taken.
    void Close();

private:
    Packet Remove(const std::deque<Packet>::iterator& position);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Packet> m_packets;
    qsizetype m_bytes = 0;
    bool m_closed = false;
};
