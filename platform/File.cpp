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
    // commit() overlooks a failure to write out the last buffer, and would install the truncated file.
    if (!file.flush() || !file.commit())
        throw CFileException(Action::Write, path, file);
}

void WriteAll(QIODevice& device, const void* data, qint64 size, const QString& name)
{
    if (size > 0 && device.write(static_cast<const char*>(data), size) != size)
        throw CFileException(Action::Write, name, device);
}

bool HasExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}
