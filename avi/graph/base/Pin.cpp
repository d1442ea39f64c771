/*
 * Negotiates a connection from the output side and hands samples to the connected input pin.
 * m_peer is the whole state of a connection: null means that there is none.
 */
#include "avi/graph/base/Pin.h"

#include <utility>

Result COutputPin::Connect(IInputPin& peer)
{
    Disconnect();
    Result result = Result::TypeNotAccepted;
    MediaType type;
    // NoMoreItems is no failure, hence the comparison with Ok. If every type is refused, the last
    // refusal is returned; if none is offered, TypeNotAccepted.
    for (int position = 0; Failed(result) && GetMediaType(position, type) == Result::Ok; ++position)
        result = TryType(peer, type);
    return result;
}

Result COutputPin::TryType(IInputPin& peer, const MediaType& type)
{
    if (const Result result = CheckMediaType(type); Failed(result))
        return result;
    if (const Result result = peer.ReceiveConnection(type); Failed(result))
        return result;
    // Set before the buffer is decided, so that Disconnect can take back the peer's acceptance if
    // that fails.
    m_peer = &peer;
    const Result result = DecideBufferSize(type);
    if (Failed(result))
        Disconnect();
    return result;
}

void COutputPin::Disconnect()
{
    // Cleared before the call, so a repeated Disconnect does nothing.
    if (IInputPin* peer = std::exchange(m_peer, nullptr))
        peer->BreakConnection();
}

Result COutputPin::Deliver(const MediaSample& sample)
{
    return m_peer ? m_peer->Receive(sample) : Result::NotConnected;
}

Result COutputPin::DeliverEndOfStream()
{
    return m_peer ? m_peer->EndOfStream() : Result::NotConnected;
}

Result COutputPin::OfferOnly(const MediaType& offer, int position, MediaType& type)
{
    if (position < 0)
        return Result::InvalidArg;
    if (position > 0)
        return Result::NoMoreItems;
    type = offer;
    return Result::Ok;
}
