#pragma once

#include "platform/Exception.h"

/// A socket could not be set up. Reads and writes never throw: they return a short count. Any thread.
class WError : public CException {
    Q_DECLARE_TR_FUNCTIONS(WError)

public:
    enum class Code {
        TcpThread = 1101,
        TcpCreate = 1103,
        TcpBind = 1105,
        TcpListen = 1106,
        TcpAccept = 1107,
        TcpLookUp = 1111,
        TcpConnect = 1112,
        UdpCreate = 1200,
        UdpBind = 1203,
        FindThread = 1300,
    };

    /// `detail` is the system's error number.
    WError(Code code, int detail);

private:
    static QString Describe(Code code, int detail);
};
