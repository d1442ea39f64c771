/*
 * Hands packets between threads through a deque guarded by one mutex. Writers waiting for room and
 * readers waiting for a type share one condition variable, so each change notifies all waiters.
 */
#include "net/protocol/PacketInbox.h"

#include <algorithm>

namespace {

constexpr size_t MaxPackets = 4096;
constexpr qsizetype MaxBytes = 64 << 20;

}  // namespace

bool CPacketInbox::Put(Packet packet)
{
    std::unique_lock lock(m_mutex);
    // The size is tested before the new payload is added, so a packet larger than 64 MiB can still
    // enter and the total may pass the limit by one payload.
    m_changed.wait(lock,
                   [this] { return m_closed || (m_packets.size() < MaxPackets && m_bytes < MaxBytes); });
    if (m_closed)
        return false;
    m_bytes += packet.payload.size();
    m_packets.push_back(std::move(packet));
    m_changed.notify_all();
    return true;
}

std::optional<Packet> CPacketInbox::Take()
{
    const std::scoped_lock lock(m_mutex);
    if (m_packets.empty())
        return std::nullopt;
    return Remove(m_packets.begin());
}

std::optional<Packet> CPacketInbox::Take(PacketType type, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    auto found = m_packets.end();
    m_changed.wait_for(lock, timeout, [&] {
        // Searched anew at each wake-up, because changes to the deque invalidate iterators. A
        // match is returned even after closing.
        found = std::ranges::find(m_packets, type, &Packet::type);
        return m_closed || found != m_packets.end();
    });
    if (found == m_packets.end())
        return std::nullopt;
    return Remove(found);
}

void CPacketInbox::Close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

Packet CPacketInbox::Remove(const std::deque<Packet>::iterator& position)
{
    Packet packet = std::move(*position);
    m_packets.erase(position);
    m_bytes -= packet.payload.size();
    m_changed.notify_all();
    return packet;
}
