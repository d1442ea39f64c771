#pragma once

#include <vector>

class CNetEngine;
class CServer;

/// What a network engine needs to know: the servers, and who gets their strips. UI thread only.
class IServerPool {
public:
    /// The servers whose link is up, in the order in which they connected.
    virtual const std::vector<CServer*>& GetListed() const = 0;
    /// The statistics of this machine.
    virtual CServer& GetLocalHost() = 0;

    /// Gives the engine the servers, and returns the id that its strips carry on the wire; the engine that
    /// had them gets its rows back. Returns 0, and changes nothing, while there are no servers to be had.
    virtual int SetNetEngine(CNetEngine& engine) = 0;
    /// Takes the servers from the engine when it has them, and cancels what they are doing for it.
    virtual void RemoveNetEngine(CNetEngine& engine) = 0;

    virtual void OnRenderStart(const CNetEngine& engine) = 0;
    virtual void OnRenderDone() = 0;
    virtual void OnEngineDestroyed(CNetEngine& engine) = 0;

protected:
    ~IServerPool() = default;
};
