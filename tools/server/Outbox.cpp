/*
 * Queues packets on the owner's thread and sends them on a second one, which sleeps while the
 * queue is empty. The mutex guards the queue and the sending flag but is not held during a send,
 * so the owner can add packets while a slow client holds one up. Each time the queue runs dry, the
 * owner gets a message.
 */
#include "tools/server/Outbox.h"

#include "net/socket/Error.h"

#include <system_error>

namespace {

/// Replies that may wait while a client does not read.
constexpr size_t MaxWaiting = 16;

}  // namespace

COutbox::COutbox(CPacketConn& connection, QObject* owner)
    : m_connection(connection)
    , m_owner(owner)
{
    try {
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    } catch (const std::system_error& error) {
        throw WError(WError::Code::TcpThread, error.code().value());
    }
}

COutbox::~COutbox()
{
    // Ends a send that waits for the client.
    m_connection.Disconnect();
    m_thread.request_stop();
    m_thread.join();
}

void COutbox::Send(PacketType type, QByteArrayView fields, QByteArray tail)
{
    Put({type, fields.toByteArray(), std::move(tail)});
}

void COutbox::HangUpWhenSent()
{
    Put({.type = {}, .fields = {}, .tail = {}, .hangUp = true});
}

bool COutbox::IsEmpty() const
{
    const std::scoped_lock lock(m_mutex);
    return m_items.empty() && !m_sending;
}

bool COutbox::IsFull() const
{
    const std::scoped_lock lock(m_mutex);
    return m_items.size() >= MaxWaiting;
}

void COutbox::Put(Item item)
{
    const std::scoped_lock lock(m_mutex);
    m_items.push_back(std::move(item));
    m_changed.notify_one();
}

void COutbox::Run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // After a stop request the wait still returns true while items remain, so these go to the
    // connection that the destructor has already disconnected, and the loop ends once the queue is
    // empty.
    while (m_changed.wait(lock, stop, [this] { return !m_items.empty(); })) {
        Item item = std::move(m_items.front());
        m_items.pop_front();
        // The item has left the queue but not gone out, and the flag keeps IsEmpty false until it
        // has.
        m_sending = true;
        lock.unlock();
        if (item.hangUp)
            m_connection.Disconnect();
        else
            m_connection.Send(item.type, item.fields, item.tail);
        // Frees the packet's buffers before the wait for the next, which may be long.
        item = {};
        lock.lock();
        m_sending = false;
        if (m_items.empty())
            CPacketsSentMsg::Post(m_owner, {});
    }
}
