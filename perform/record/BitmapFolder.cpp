#include "perform/record/BitmapFolder.h"

#include "platform/File.h"
#include "platform/Text.h"

#include <QDirIterator>

#include <charconv>

QString GetBitmapPath(const QString& folder, int frame)
{
    return folder + FormatText("/%08d", frame) + BitmapExtension;
}

std::set<int> GetNumberedFiles(const QString& folder, const QString& extension)
{
    std::set<int> numbers;
    for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
        files.next();
        const QByteArray name = files.fileName().toUtf8();
        int number = 0;
        if (HasExtension(files.fileName(), extension) && !name.startsWith('-') &&
            std::from_chars(name.begin(), name.end(), number).ec == std::errc())
            numbers.insert(number);
    }
    return numbers;
}
