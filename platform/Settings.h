#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The section that holds most values. A sub-section is written "Settings/Mixer".
inline constexpr char SettingsSection[] = "Settings";

/// The user's settings file: named values in sections. A value that is missing or of the wrong kind reads
/// as the fallback. Changes reach the disk from the event loop, and at Close. UI thread only.
class CSettings {
public:
    CSettings() = delete;

    static int GetInt(const QString& section, const QString& name, int fallback);
    /// Also falls back when the value lies outside the limits.
    static int GetInt(const QString& section, const QString& name, int fallback, int minimum, int maximum);
    static void WriteInt(const QString& section, const QString& name, int value);

    static bool GetFlag(const QString& section, const QString& name, bool fallback);
    static void WriteFlag(const QString& section, const QString& name, bool value);

    static QString GetString(const QString& section, const QString& name, const QString& fallback = {});
    static void WriteString(const QString& section, const QString& name, const QString& value);

    static std::optional<QByteArray> GetBytes(const QString& section, const QString& name);
    static void WriteBytes(const QString& section, const QString& name, const QByteArray& value);

    static void RemoveSection(const QString& section);

    /// Writes pending changes; the next access opens the file anew. False when it could not be written.
    static bool Close();
};
