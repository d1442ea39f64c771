/*
 * Composes the user's message when the exception is constructed and keeps its UTF-8 form as well,
 * since what() returns a bare pointer that must stay valid as long as the exception does. The
 * derived classes choose a translated template and fill in the names.
 */
#include "platform/Exception.h"

#include "platform/Prompts.h"

#include <QIODevice>

CException::CException(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

void CException::ReportError() const
{
    ShowMessage(m_message);
}

namespace {

QString FileErrorTemplate(CFileException::Action action)
{
    switch (action) {
    case CFileException::Action::Open:
        return CFileException::tr("Can't open %1.\n%2");
    case CFileException::Action::Create:
        return CFileException::tr("Can't create %1.\n%2");
    case CFileException::Action::Read:
        return CFileException::tr("Can't read %1.\n%2");
    case CFileException::Action::Write:
        // Write shares the final return, and the lack of a default label lets a compiler warn
        // about an Action that is not handled.
        break;
    }
    return CFileException::tr("Can't write %1.\n%2");
}

}  // namespace

// The two-argument arg() fills both places in one pass, so a "%2" within the path stays as it is.
CFileException::CFileException(Action action, const QString& path, const QString& reason)
    : CException(FileErrorTemplate(action).arg(path, reason))
{
}

// The reason is copied out now, as the device may be destroyed before the exception is caught.
CFileException::CFileException(Action action, const QString& path, const QIODevice& device)
    : CFileException(action, path, device.errorString())
{
}

CArchiveException::CArchiveException(Cause cause, const QString& fileName)
    : CException(Describe(cause, fileName))
{
}

// Static, because it runs to produce the base constructor's argument.
QString CArchiveException::Describe(Cause cause, const QString& fileName)
{
    switch (cause) {
    case Cause::EndOfFile:
        return tr("%1 ends unexpectedly.").arg(fileName);
    case Cause::BadFormat:
        return tr("%1 has a bad format.").arg(fileName);
    case Cause::Generic:
        break;
    }
    return tr("An error occurred while accessing %1.").arg(fileName);
}
