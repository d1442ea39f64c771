/*
 * Reads and writes named values through one QSettings object, which is opened at the first access
 * and let go by Close. Before QSettings may write, whether from the event loop or at Close, a
 * trial file shows that the disk has room. If it has not, the event loop's write is skipped and
 * Close drops the changes and keeps the old file.
 */
#include "platform/Settings.h"

#include "platform/Folders.h"

#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <memory>

namespace {

// On a disk that is nearly full, QSettings installs a truncated file and reports success. So we try first.
bool HasRoomFor(const QString& path)
{
    // Room for what the pending changes may add: a file of 2 KiB is tried with 18 KiB, a missing
    // one with 16 KiB.
    constexpr qint64 Growth = 16 << 10;
    const QFileInfo file(path);
    const QByteArray bytes(file.size() + Growth, '\n');
    QTemporaryFile trial(path);
    // The folder has to exist before the trial file can be opened beside the settings. A write may
    // only fill a buffer, so it takes the flush to show that the disk is full. The trial file goes
    // when the function returns.
    return CreateFolder(file.path()) && trial.open() && trial.write(bytes) == bytes.size() && trial.flush();
}

class CSettingsFile : public QSettings {
public:
    CSettingsFile()
        : QSettings(GetSettingsPath(), IniFormat)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        // QSettings posts itself this event after a change and writes when it arrives. Reporting
        // it as handled skips the write and leaves the changes in memory.
        return (event->type() == QEvent::UpdateRequest && !HasRoomFor(fileName())) || QSettings::event(event);
    }
};

/// Its destructor can't be kept from writing, so the old file is held by a second name and put back.
void Discard(std::unique_ptr<QSettings> file)
{
    const QByteArray path = QFile::encodeName(file->fileName());
    const QByteArray kept = path + ".kept";
    // QSettings puts a new file in place of the old one instead of writing into it, so the second
    // name still leads to the old contents.
    const bool isHeld = link(path.constData(), kept.constData()) == 0;
    file.reset();
    if (isHeld)
        std::rename(kept.constData(), path.constData());
    // If nothing was written, both names lead to the same file, and rename then succeeds without
    // removing either. The second name has to be removed here.
    unlink(kept.constData());
}

std::unique_ptr<QSettings> g_file;

QSettings& File()
{
    if (!g_file)
        g_file = std::make_unique<CSettingsFile>();
    return *g_file;
}

QString Key(const QString& section, const QString& name)
{
    return section + '/' + name;
}

}  // namespace

int CSettings::GetInt(const QString& section, const QString& name, int fallback)
{
    return GetInt(section, name, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int CSettings::GetInt(const QString& section, const QString& name, int fallback, int minimum, int maximum)
{
    bool isNumber = false;
    // Numbers come back from the file as text, hence the way through a string. A missing value
    // gives an empty string, which is no number.
    const int value = File().value(Key(section, name)).toString().toInt(&isNumber);
    // A value outside the limits is not clamped: with limits 1 to 10, a stored 11 gives the
    // fallback, not 10.
    return isNumber && value >= minimum && value <= maximum ? value : fallback;
}

void CSettings::WriteInt(const QString& section, const QString& name, int value)
{
    File().setValue(Key(section, name), value);
}

bool CSettings::GetFlag(const QString& section, const QString& name, bool fallback)
{
    return GetInt(section, name, fallback) != 0;
}

void CSettings::WriteFlag(const QString& section, const QString& name, bool value)
{
    WriteInt(section, name, value);
}

QString CSettings::GetString(const QString& section, const QString& name, const QString& fallback)
{
    const QVariant value = File().value(Key(section, name));
    // Unquoted text with commas is read from the file as a list, and so gives the fallback.
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

void CSettings::WriteString(const QString& section, const QString& name, const QString& value)
{
    File().setValue(Key(section, name), value);
}

std::optional<QByteArray> CSettings::GetBytes(const QString& section, const QString& name)
{
    const QVariant value = File().value(Key(section, name));
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

void CSettings::WriteBytes(const QString& section, const QString& name, const QByteArray& value)
{
    File().setValue(Key(section, name), value);
}

void CSettings::RemoveSection(const QString& section)
{
    File().remove(section);
}

bool CSettings::Close()
{
    // Emptying g_file first makes the next access open the file anew, whichever way this ends.
    std::unique_ptr<QSettings> file = std::move(g_file);
    if (!file)
        return true;
    if (!HasRoomFor(file->fileName())) {
        Discard(std::move(file));
        return false;
    }
    file->sync();
    // Only a failed access counts; a file with lines that could not be parsed does not.
    return file->status() != QSettings::AccessError;
}
