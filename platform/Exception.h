#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <exception>

class QIODevice;

/// A failure that carries a message fit for the user. The operation that started the I/O catches it.
class CException : public std::exception {
public:
    explicit CException(QString message);

    const QString& GetErrorMessage() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }
    void ReportError() const;  ///< Shows the message in a box. UI thread only.

private:
    QString m_message;
    QByteArray m_utf8;
};

/// The system refused to open, read, write or close a file.
class CFileException : public CException {
    Q_DECLARE_TR_FUNCTIONS(CFileException)

public:
    enum class Action { Open, Create, Read, Write };

    CFileException(Action action, const QString& path, const QString& reason);
    /// Takes the reason from the device's last error.
    CFileException(Action action, const QString& path, const QIODevice& device);
};

/// The contents of a file, packet or clipboard block are not what its reader expects.
class CArchiveException : public CException {
    Q_DECLARE_TR_FUNCTIONS(CArchiveException)

public:
    enum class Cause { Generic, EndOfFile, BadFormat };

    CArchiveException(Cause cause, const QString& fileName);

private:
    static QString Describe(Cause cause, const QString& fileName);
};

/// Runs an operation and shows the message of a CException that it throws. True when none was thrown.
template <class Operation>
bool ReportErrors(Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const CException& error) {
        error.ReportError();
        return false;
    }
}
