#include "net/socket/Address.h"

#include "net/socket/Error.h"

#include <QHostAddress>

#include <arpa/inet.h>
#include <netdb.h>

#include <cerrno>
#include <future>
#include <system_error>
#include <thread>

namespace {

/// The resolver cannot be interrupted, so it runs on a thread that is left behind when it takes too long.
/// Throws a WError when there is no thread for it.
template <class Result, class Query>
std::optional<Result> Resolve(QDeadlineTimer deadline, Query query)
{
    if (deadline.hasExpired())
        return std::nullopt;
    std::packaged_task<std::optional<Result>()> task(std::move(query));
    auto result = task.get_future();
    try {
        std::thread(std::move(task)).detach();
    } catch (const std::system_error& error) {
        throw WError(WError::Code::TcpThread, error.code().value());
    }
    if (result.wait_for(deadline.remainingTimeAsDuration()) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

}  // namespace

std::optional<uint32_t> ParseAddress(const QString& text)
{
    in_addr parsed{};
    if (inet_pton(AF_INET, text.toUtf8().constData(), &parsed) != 1)
        return std::nullopt;
    return ntohl(parsed.s_addr);
}

QString FormatAddress(uint32_t address)
{
    return QHostAddress(address).toString();
}

uint32_t LookUpHost(const QString& host, QDeadlineTimer deadline)
{
    if (const auto dotted = ParseAddress(host))
        return *dotted;

    const auto found = Resolve<uint32_t>(deadline, [name = host.toStdString()]() -> std::optional<uint32_t> {
        addrinfo wanted{};
        wanted.ai_family = AF_INET;
        wanted.ai_socktype = SOCK_STREAM;
        addrinfo* results = nullptr;
        if (getaddrinfo(name.c_str(), nullptr, &wanted, &results) != 0)
            return std::nullopt;
        const uint32_t address = ntohl(reinterpret_cast<sockaddr_in*>(results->ai_addr)->sin_addr.s_addr);
        freeaddrinfo(results);
        return address;
    });
    if (!found)
        throw WError(WError::Code::TcpLookUp, deadline.hasExpired() ? ETIMEDOUT : ENOENT);
    return *found;
}

QString LookUpName(uint32_t address, QDeadlineTimer deadline)
try {
    const auto found = Resolve<std::string>(deadline, [address]() -> std::optional<std::string> {
        sockaddr_in host{};
        host.sin_family = AF_INET;
        host.sin_addr.s_addr = htonl(address);
        char name[NI_MAXHOST];
        if (getnameinfo(reinterpret_cast<sockaddr*>(&host), sizeof host, name, sizeof name, nullptr, 0, 0) !=
            0)
            return std::nullopt;
        return name;
    });
    return found ? QString::fromStdString(*found) : FormatAddress(address);
} catch (const WError&) {
    return FormatAddress(address);
}
