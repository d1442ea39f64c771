#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <utility>

/// News that is posted to an object on the UI thread, mostly by other threads.
enum UserMessage {
    UWM_RENDERDONE = QEvent::User + 1,
    UWM_SERVERPACKET,
    UWM_SERVERLINK,
    UWM_LISTENERACCEPT,
    UWM_RECORDERROR,
    UWM_SHUTDOWNREQUEST,
    UWM_STRIPDONE,
    UWM_WRITEERROR,
    UWM_MIDIIN,
    UWM_RENDERNEXT,
    UWM_PACKETSSENT,
};

// As Qt's own, but the thread sanitizer is told of the lock inside Qt, which it cannot see.
void PostEvent(QObject& receiver, QEvent* event);
QEvent::Type GetEventType(QEvent& event);

/// A posted event that owns its payload, so nothing leaks when the receiver goes first. The sender names
/// each kind once:
///
///     using CRenderDoneMsg = CMessage<UWM_RENDERDONE, RenderDone>;
///     CRenderDoneMsg::Post(receiver, {renderId});                  // any thread
///     if (const RenderDone* done = CRenderDoneMsg::From(event))    // in the receiver's customEvent()
template <UserMessage Id, class Payload>
class CMessage : public QEvent {
public:
    /// Does nothing without a receiver. The receiver must outlive the call.
    static void Post(QObject* receiver, Payload payload)
    {
        if (receiver)
            PostEvent(*receiver, new CMessage(std::move(payload)));
    }

    /// The payload when the event is of this kind, else null.
    static Payload* From(QEvent* event)
    {
        return GetEventType(*event) == Kind ? &static_cast<CMessage*>(event)->m_payload : nullptr;
    }

private:
    static constexpr auto Kind = static_cast<Type>(Id);

    explicit CMessage(Payload payload)
        : QEvent(Kind)
        , m_payload(std::move(payload))
    {
    }

    Payload m_payload;
};
