#pragma once

#include "net/protocol/PacketConn.h"
#include "platform/Message.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

/// The outbox has sent all that it was given.
struct PacketsSent {};
using CPacketsSentMsg = CMessage<UWM_PACKETSSENT, PacketsSent>;

/// Sends one connection's packets on a thread of its own, in order, so that a client that does not read holds
/// up nobody but itself. Its owner's thread only.
class COutbox {
    Q_DISABLE_COPY_MOVE(COutbox)

public:
    /// The owner hears of each time that the outbox has emptied. Both must outlive it. Throws a WError when
    /// its thread cannot be started.
    COutbox(CPacketConn& connection, QObject* owner);
    /// Drops what has not gone out.
    ~COutbox();

    void Send(PacketType type, QByteArrayView fields, QByteArray tail = {});
    /// Hangs up once all that came before has gone out.
    void HangUpWhenSent();

    /// Whether nothing waits or goes out.
    bool IsEmpty() const;
    /// Whether so much waits that the owner had better take no more requests for now.
    bool IsFull() const;

private:
    struct Item {
        PacketType type;
        QByteArray fields;
        QByteArray tail;
        bool hangUp = false;
    };

    void Run(const std::stop_token& stop);
    void Put(Item item);

    CPacketConn& m_connection;
    QObject* const m_owner;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Item> m_items;  ///< Guarded by the mutex, and so is the flag.
    bool m_sending = false;
    std::jthread m_thread;
};
