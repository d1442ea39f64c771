/*
 * Collects the servers that answer either a broadcast or requests to the addresses of a range.
 * Broadcast asks and listens on the calling thread, while ScanRange sends there and lets a second
 * thread receive. Both gather replies through Add into m_found, which has no lock: during a scan
 * only the receiver touches it, and Finish reads it after that thread has been joined.
 */
#include "net/discovery/ServerSearch.h"

#include "net/socket/Error.h"

#include <QScopeGuard>

#include <algorithm>
#include <bit>
#include <system_error>

namespace {

constexpr size_t MaxServers = 4096;
constexpr std::chrono::seconds LongestBroadcast{10};
constexpr std::chrono::seconds NameLookUpTime{3};

bool HasBroadcastByte(uint32_t address)
{
    return std::ranges::count(std::bit_cast<std::array<uint8_t, 4>>(address), 255) > 0;
}

}  // namespace

std::optional<AddressRange> AddressRange::Parse(const QString& start, const QString& end)
{
    const auto first = ParseAddress(start.trimmed());
    const auto last = ParseAddress(end.trimmed());
    if (!first || !last || *first == AnyAddress || *last == BroadcastAddress || *first >= *last)
        return std::nullopt;
    return AddressRange{*first, *last};
}

CServerSearch::CServerSearch(int port, const QString& bindAddress)
    : m_finder(port, bindAddress)
{
}

std::vector<CServerInfo> CServerSearch::Broadcast()
{
    const QDeadlineTimer limit(LongestBroadcast);
    QDeadlineTimer quiet(WFindServers::Timeout);
    // Only the first pass sends the request. A new server restarts the quiet time, a repeated one
    // does not, and the fixed limit caps both.
    for (bool asked = false; const auto server = m_finder.Search(asked, std::min(quiet, limit));
         asked = true) {
        if (Add(*server))
            quiet = WFindServers::Timeout;
    }
    return Finish();
}

std::vector<CServerInfo> CServerSearch::ScanRange(AddressRange range, const Progress& progress)
{
    try {
        const std::jthread receiver([this] {
            while (const auto server = m_finder.Search(true, QDeadlineTimer::Forever))
                Add(*server);
        });
        // Declared after the thread and so destroyed before it: Stop ends the endless wait, then
        // the jthread joins. In the other order the join would block, also when progress throws.
        const auto stopReceiver = qScopeGuard([this] { m_finder.Stop(); });

        uint32_t address = range.start;
        for (; address <= range.end && progress(address); ++address) {
            if (HasBroadcastByte(address))
                continue;
            // Requests to absent hosts fill the socket's buffer until the system gives up on them, which
            // takes three time-outs.
            constexpr int MaxTries = 5;
            int tries = 1;
            while (!m_finder.SendRequest(address) && tries < MaxTries && progress(address))
                ++tries;
        }
        if (address > range.end)
            std::this_thread::sleep_for(WFindServers::Timeout);  // For late replies.
    } catch (const std::system_error& error) {
        throw WError(WError::Code::FindThread, error.code().value());
    }
    return Finish();
}

bool CServerSearch::Add(CServerInfo server)
{
    if (m_found.size() == MaxServers ||
        std::ranges::count(m_found, server.ipAddress, &CServerInfo::ipAddress))
        return false;
    m_found.push_back(std::move(server));
    return true;
}

std::vector<CServerInfo> CServerSearch::Finish()
{
    // One deadline is shared by all the look-ups, not started anew for each server.
    const QDeadlineTimer deadline(NameLookUpTime);
    for (CServerInfo& server : m_found) {
        if (server.busy)
            server.clientName = LookUpName(server.clientIpAddress, deadline).toUpper();
    }
    return std::move(m_found);
}
