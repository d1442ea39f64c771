#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

/// One network adapter of this machine. The kernel knows nothing of DHCP and WINS, so neither does this
/// record. Any thread.
struct CNetAdapterInfo {
    Q_DECLARE_TR_FUNCTIONS(CNetAdapterInfo)

public:
    struct CIPAddrStr {
        QString address;
        QString mask = {};
    };

    QString name;
    QString description;
    QByteArray hardwareAddress;
    int index = 0;
    QString type;
    std::vector<CIPAddrStr> addresses;
    std::vector<CIPAddrStr> gateways;

    /// False when there are none.
    static bool GetAdapters(std::vector<CNetAdapterInfo>& adapters);
    /// The adapter on whose subnet a dotted address lies; empty when there is none.
    static QString FindAdapterName(const QString& address);
    static QString FormatMacAddress(const QByteArray& address);

    /// Everything about the adapter, a line for each field.
    QString Describe() const;
};
