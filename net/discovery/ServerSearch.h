#pragma once

#include "net/discovery/FindServers.h"
#include "net/discovery/ServerInfo.h"

#include <functional>
#include <optional>
#include <vector>

/// Addresses from one to another, both included.
struct AddressRange {
    uint32_t start;
    uint32_t end;

    /// Nothing unless both are addresses of hosts and the start lies below the end.
    static std::optional<AddressRange> Parse(const QString& start, const QString& end);
};

/// One search for render servers. Each server is listed once, and no amount of replies can keep the search
/// from ending. One thread; the calls block.
class CServerSearch {
public:
    /// Told each address before it is tried; false cancels the scan.
    using Progress = std::function<bool(uint32_t address)>;

    /// An empty address means any adapter. Throws WError.
    CServerSearch(int port, const QString& bindAddress);

    /// Ends a second after the last new server has answered.
    std::vector<CServerInfo> Broadcast();
    /// Skips the addresses that have a byte of 255. A cancelled scan gives what it has found. Throws WError.
    std::vector<CServerInfo> ScanRange(AddressRange range, const Progress& progress);

private:
    bool Add(CServerInfo server);
    std::vector<CServerInfo> Finish();

    WFindServers m_finder;
    std::vector<CServerInfo> m_found;
};
