#include "platform/File.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using Action = CFileException::Action;

namespace {

// Opening a pipe would block for ever, and a device has no end.
void RefuseSpecialFile(Action action, const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw CFileException(action, path, CFileException::tr("It is not a regular file."));
}

}  // namespace

void LoadFile(const QString& path, const std::function<void(QIODevice&)>& read)
{
    RefuseSpecialFile(Action::Open, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CFileException(Action::Open, path, file);
    read(file);
}

void SaveFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    RefuseSpecialFile(Action::Create, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CFileException(Action::Create, path, file);
    write(file);
    // commit() overlooks a failure to write out the last buffer, and would install the truncated file. A
    // buffer that fits only in part fails without a cause, which the second attempt meets.
    if (!(file.flush() || file.flush()) || !file.commit())
        throw CFileException(Action::Write, path, file);
}

void WriteAll(QIODevice& device, const void* data, qint64 size, const QString& name)
{
    // A write that stops short, as on a full disk, has no cause: the next one, for the rest, fails with it.
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const qint64 written = device.write(bytes, size);
        if (written <= 0)
            throw CFileException(Action::Write, name, device);
        bytes += written;
        size -= written;
    }
}

bool HasExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}
