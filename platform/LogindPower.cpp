/*
 * Asks logind over D-Bus whether the machine may be switched off, and to do it, and turns each
 * reply into 0 or an errno value. The calls block, so the UI thread can stand still for ten
 * seconds.
 */
#include "platform/LogindPower.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <cerrno>

namespace {

constexpr int TimeoutMilliseconds = 10000;

QDBusMessage Call(const char* method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                       "org.freedesktop.login1.Manager", method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call, QDBus::Block, TimeoutMilliseconds);
}

int ErrorOf(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return 0;
    switch (QDBusError(reply).type()) {
    case QDBusError::Disconnected:
    // Without a system bus or a login manager on it, the operation counts as one that the system
    // lacks.
    case QDBusError::ServiceUnknown:
        return ENOSYS;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return ETIMEDOUT;
    default:
        return EPERM;
    }
}

}  // namespace

int CLogindPower::CheckPowerOff()
{
    const QDBusMessage reply = Call("CanPowerOff");
    if (const int error = ErrorOf(reply))
        return error;
    // Answers such as "challenge", where a password would be needed, count as a refusal, as does
    // an empty reply.
    return reply.arguments().value(0).toString() == "yes" ? 0 : EPERM;
}

int CLogindPower::PowerOff()
{
    constexpr bool AskForPassword = false;
    return ErrorOf(Call("PowerOff", {AskForPassword}));
}
