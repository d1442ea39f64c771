#pragma once

#include <QString>

#include <cstdint>

/// A server that has answered a search. Names are in upper case.
struct CServerInfo {
    QString hostName;
    QString ipText;
    uint32_t ipAddress = 0;
    bool busy = false;
    // The client that a busy server works for.
    QString clientName = {};
    QString clientIpText = {};
    uint32_t clientIpAddress = 0;
};
