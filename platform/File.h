// Reading and writing whole files. Any thread. Failures are thrown as CFileException.
#pragma once

#include "platform/Exception.h"

#include <QString>

#include <functional>

class QIODevice;

/// Opens a regular file and hands it to `read`.
void LoadFile(const QString& path, const std::function<void(QIODevice&)>& read);

/// Lets `write` fill a temporary file, which replaces `path` only once it is complete and on disk.
/// Whatever goes wrong, an exception from `write` included, the old file stays as it was.
void SaveFile(const QString& path, const std::function<void(QIODevice&)>& write);

/// Writes every byte or throws; `name` is the device's name in the message.
void WriteAll(QIODevice& device, const void* data, qint64 size, const QString& name);

/// Whether the path ends in the extension (given with its dot), in any case.
bool HasExtension(const QString& path, const QString& extension);
