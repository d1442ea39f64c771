#include "net/socket/Error.h"

WError::WError(Code code, int detail)
    : CException(Describe(code, detail))
{
}

QString WError::Describe(Code code, int detail)
{
    static constexpr struct {
        Code code;
        const char* text;
    } Texts[] = {
        {Code::TcpThread, QT_TR_NOOP("TCP: can't launch thread")},
        {Code::TcpCreate, QT_TR_NOOP("TCP: error %1 creating socket")},
        {Code::TcpBind, QT_TR_NOOP("TCP: error %1 binding socket")},
        {Code::TcpListen, QT_TR_NOOP("TCP: error %1 listening on socket")},
        {Code::TcpAccept, QT_TR_NOOP("TCP: error %1 accepting socket")},
        {Code::TcpLookUp, QT_TR_NOOP("TCP: error %1 looking up host by name")},
        {Code::TcpConnect, QT_TR_NOOP("TCP: error %1 connecting to host")},
        {Code::UdpCreate, QT_TR_NOOP("UDP: error %1 creating socket")},
        {Code::UdpBind, QT_TR_NOOP("UDP: error %1 binding socket")},
        {Code::FindThread, QT_TR_NOOP("FIND: can't launch thread")},
    };
    for (const auto& row : Texts) {
        if (row.code == code)
            return tr(row.text).replace("%1", QString::number(detail));
    }
    return tr("ERROR %1:%2").arg(static_cast<int>(code)).arg(detail);
}
