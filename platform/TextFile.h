#pragma once

#include "platform/Exception.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

/// Lines of UTF-8 on an open device: written with CR LF, read with either ending. Failures are thrown as
/// CFileException. One thread at a time.
class CTextFile {
public:
    /// `fileName` is used in messages.
    CTextFile(QIODevice& device, QString fileName);

    /// Opens the file for `read`; when that returns false, throws the bad-format CArchiveException.
    static void Load(const QString& path, const std::function<bool(CTextFile&)>& read);
    /// Atomic, like SaveFile.
    static void Save(const QString& path, const std::function<void(CTextFile&)>& write);

    /// The next line without its ending; nothing at the end of the file, or at a line too long to be text.
    std::optional<QString> ReadLine();
    bool AtEnd() const;

    /// Writes the text with every "\n" as CR LF.
    void Write(const QString& text);

private:
    QIODevice& m_device;
    QString m_fileName;
};
