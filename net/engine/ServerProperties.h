#pragma once

#include "net/engine/Server.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

/// Puts what a server has said about itself into words. Any thread.
class CServerProperties {
    Q_DECLARE_TR_FUNCTIONS(CServerProperties)

public:
    CServerProperties() = delete;

    /// A line for each property: its name, a tab and its value.
    static QString Describe(const CServer::Identity& identity, const std::optional<SysInfoFields>& info);
    static QString GetSystemVersionText(const OperatingSystemFields& system);
    static QString GetWindowsVersionText(const OperatingSystemFields& system);
};
