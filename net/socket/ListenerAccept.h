#pragma once

#include "net/socket/Tcp.h"
#include "platform/Message.h"

#include <QString>

#include <memory>

/// A peer has connected to a listener.
struct ListenerAccept {
    std::unique_ptr<WTcp> connection;
    QString address;
};
using CListenerAcceptMsg = CMessage<UWM_LISTENERACCEPT, ListenerAccept>;

/// The callback of a listener that hands each connection to an object, which must outlive the listener.
inline WTcp::ConnectCallback ListenerCallback(QObject* receiver)
{
    return [receiver](WTcp& listener, bool connected, const QString& address) {
        if (auto connection = connected ? listener.DetachAccepted() : nullptr)
            CListenerAcceptMsg::Post(receiver, {std::move(connection), address});
    };
}
