/*
 * Builds a record for each network interface that Qt reports, and finds the interface whose subnet
 * holds an address. GetAdapters takes names, hardware address and IPv4 addresses from Qt, but the
 * gateways from the kernel's routing table. Describe turns a filled record into text without
 * asking the system again. Nothing is kept between calls, so each one sees the interfaces of that
 * moment.
 */
#include "net/discovery/NetAdapterInfo.h"

#include "net/socket/Address.h"

#include <QFile>
#include <QMetaEnum>
#include <QNetworkInterface>

#include <arpa/inet.h>

namespace {

using AddressList = std::vector<CNetAdapterInfo::CIPAddrStr>;

AddressList ReadGateways(const QString& adapterName)
{
    enum Field { Adapter, Destination, Gateway };

    AddressList gateways;
    QFile routes("/proc/net/route");
    if (!routes.open(QIODevice::ReadOnly))
        return gateways;
    for (const QByteArray& route : routes.readAll().split('\n')) {
        const QList<QByteArray> fields = route.split('\t');
        // The empty piece after the last newline has too few fields, so the size is tested before
        // a field is read.
        if (fields.size() <= Gateway || fields[Adapter] != adapterName.toUtf8())
            continue;
        // The table holds the network-order bytes printed as one hex number: on a little-endian
        // machine 0101A8C0 becomes 0xC0A80101, which is 192.168.1.1.
        const uint32_t gateway = ntohl(fields[Gateway].toUInt(nullptr, 16));
        if (gateway != AnyAddress && fields[Destination].toUInt(nullptr, 16) == AnyAddress)
            gateways.push_back({FormatAddress(gateway)});
    }
    return gateways;
}

QString FormatAddressList(const AddressList& list)
{
    QStringList entries;
    // A mask that is zero or does not parse is left out; gateways are stored without one.
    for (const auto& [address, mask] : list)
        entries << (ParseAddress(mask).value_or(AnyAddress) == AnyAddress ? address : address + '/' + mask);
    return entries.join(", ");
}

}  // namespace

bool CNetAdapterInfo::GetAdapters(std::vector<CNetAdapterInfo>& adapters)
{
    adapters.clear();
    for (const QNetworkInterface& found : QNetworkInterface::allInterfaces()) {
        CNetAdapterInfo& adapter = adapters.emplace_back();
        adapter.name = found.name();
        adapter.description = found.humanReadableName();
        // fromHex skips the colons, so 00:1A:2B gives three bytes.
        adapter.hardwareAddress = QByteArray::fromHex(found.hardwareAddress().toLatin1());
        adapter.index = found.index();
        adapter.type = QMetaEnum::fromType<QNetworkInterface::InterfaceType>().valueToKey(found.type());
        adapter.gateways = ReadGateways(adapter.name);
        for (const QNetworkAddressEntry& entry : found.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                adapter.addresses.push_back({entry.ip().toString(), entry.netmask().toString()});
        }
    }
    return !adapters.empty();
}

QString CNetAdapterInfo::FindAdapterName(const QString& address)
{
    const QHostAddress wanted(address);
    QString onSubnet;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip() == wanted)
                return adapter.name();
            // An exact match returns at once, even on a later adapter; a subnet match is only
            // remembered, and the last one wins.
            if (wanted.isInSubnet(entry.ip(), entry.prefixLength()))
                onSubnet = adapter.name();
        }
    }
    return onSubnet;
}

QString CNetAdapterInfo::FormatMacAddress(const QByteArray& address)
{
    return QString::fromLatin1(address.toHex('-').toUpper());
}

QString CNetAdapterInfo::Describe() const
{
    // One arg call fills all the places together, so a %1 inside a description is not replaced in
    // its turn.
    return tr("Description:\t%1\nMAC Address:\t%2\nAdapter Type:\t%3\nDHCP Enabled:\t\nIP Address:\t%4\n"
              "Gateway:\t%5\nDHCP Server:\t\nHave WINS:\t\nPrimary WINS:\t\nSecondary WINS:\t\n"
              "Lease Obtained:\t\nLease Expires:\t")
        .arg(description, FormatMacAddress(hardwareAddress), type, FormatAddressList(addresses),
             FormatAddressList(gateways));
}
