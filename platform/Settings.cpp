#include "platform/Settings.h"

#include "platform/Folders.h"

#include <QSettings>

#include <limits>
#include <memory>

namespace {

std::unique_ptr<QSettings> g_file;

QSettings& File()
{
    if (!g_file)
        g_file = std::make_unique<QSettings>(GetSettingsPath(), QSettings::IniFormat);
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
    const int value = File().value(Key(section, name)).toString().toInt(&isNumber);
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
    const std::unique_ptr<QSettings> file = std::move(g_file);
    if (!file)
        return true;
    file->sync();
    return file->status() != QSettings::AccessError;
}
