#pragma once

#include "avi/graph/base/Media.h"
#include "avi/graph/base/Result.h"

#include <QtGlobal>

/// Where samples enter a filter. Called on the thread that delivers them.
class IInputPin {
public:
    /// Accepts the type and prepares for it, or says why not.
    virtual Result ReceiveConnection(const MediaType& type) = 0;
    virtual void BreakConnection() = 0;
    virtual Result Receive(const MediaSample& sample) = 0;
    /// Passes on whatever the filter still holds back, and then the end itself.
    virtual Result EndOfStream() = 0;

protected:
    ~IInputPin() = default;
};

/// Where samples leave a filter. A delivery returns once the sample has gone all the way downstream. One
/// thread at a time.
class COutputPin {
    Q_DISABLE_COPY_MOVE(COutputPin)

public:
    COutputPin() = default;

    /// The types that the pin offers, from position 0 on until it answers NoMoreItems.
    virtual Result GetMediaType(int position, MediaType& type) = 0;
    virtual Result CheckMediaType(const MediaType&) { return Result::Ok; }

    /// Settles on the first offered type that both pins accept.
    Result Connect(IInputPin& peer);
    void Disconnect();

protected:
    ~COutputPin() = default;

    /// For a pin that owns the memory of its samples.
    virtual Result DecideBufferSize(const MediaType&) { return Result::Ok; }

    bool IsConnected() const { return m_peer != nullptr; }
    Result Deliver(const MediaSample& sample);
    Result DeliverEndOfStream();

    /// GetMediaType of a pin that has one type to offer.
    static Result OfferOnly(const MediaType& offer, int position, MediaType& type);

private:
    Result TryType(IInputPin& peer, const MediaType& type);

    IInputPin* m_peer = nullptr;
};
