/*
 * Turns what a server has said about itself into labelled lines, with a tab between label and
 * value. Describe starts from the identity and adds versions and platforms only when system
 * information came along. Library, platform and target numbers go through Pick, and the system
 * version through a table of Windows names or a plain Linux format.
 */
#include "net/engine/ServerProperties.h"

#include "platform/Text.h"

#include <QStringList>

namespace {

template <class Index>
QString Pick(Index index, const QStringList& names)
{
    // An index outside the list gives the question mark, as 2 does in a list of two names.
    return names.value(static_cast<qsizetype>(index), "?");
}

}  // namespace

QString CServerProperties::Describe(const CServer::Identity& identity,
                                    const std::optional<SysInfoFields>& info)
{
    // The values go in with one arg call, so that a %1 inside a host name is not taken for a place
    // to fill.
    const QString basics = tr("Host Name:\t%1\nIP Address:\t%2\nCPU Count:\t%3\nThread Count:\t%4")
                               .arg(identity.hostName, identity.ipText, QString::number(identity.cpuCount),
                                    QString::number(identity.threadCount));
    if (!info)
        return basics;

    const QString family = info->system.platformId == OperatingSystemFields::LinuxPlatform ? "Linux" : "Win";
    const auto [major, minor, patch] = info->libraryVersion;
    return basics +
           tr("\nServer Version:\t%1\nSystem Version:\t%2\nBigNum Version:\t%3 %4\nBigNum Platform:\t%5/%6")
               .arg(FormatText("%d.%d.%d.%d", info->majorVersion, info->minorVersion, info->build,
                               info->revision),
                    GetSystemVersionText(info->system), Pick(info->library, {"GMP", "MPIR"}),
                    FormatText("%d.%d.%d", major, minor, patch),
                    Pick(info->platform, {family + "32", family + "64"}),
                    Pick(info->target, {"Pentium4", "Core2"}));
}

QString CServerProperties::GetSystemVersionText(const OperatingSystemFields& system)
{
    if (system.platformId != OperatingSystemFields::LinuxPlatform)
        return GetWindowsVersionText(system);
    return FormatText("Linux %d.%d.%d", system.majorVersion, system.minorVersion, system.buildNumber);
}

QString CServerProperties::GetWindowsVersionText(const OperatingSystemFields& system)
{
    static constexpr struct {
        int major;
        int minor;
        bool serverOnly;
        const char* name;
    } Versions[] = {
        {6, 1, true, "Server 2008 R2"},
        {6, 0, true, "Server 2008"},
        {5, 2, true, "Server 2003"},
        {6, 1, false, "7"},
        {6, 0, false, "Vista"},
        {5, 2, false, "XP x64"},
        {5, 1, false, "XP"},
        {5, 0, false, "2000"},
        {4, 0, false, "NT"},
    };
    const bool isServer = system.productType == OperatingSystemFields::ServerProduct;
    // The first match wins, so the server names stand first: 6.1 is "Server 2008 R2" on a server,
    // while other products skip that row and reach "7". A server with 5.0 has no row of its own
    // and takes "2000".
    for (const auto& [major, minor, serverOnly, name] : Versions) {
        if (major == system.majorVersion && minor == system.minorVersion && (isServer || !serverOnly))
            return FormatText("Windows %s SP%d", name, system.servicePackMajor);
    }
    // A version outside the table keeps its numbers, as in "Windows 6.2 SP0".
    return FormatText("Windows %d.%d SP%d", system.majorVersion, system.minorVersion,
                      system.servicePackMajor);
}
