#pragma once

#include "platform/Settings.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <type_traits>

/// Settings that are stored as their own bytes, so that they come back exactly. UI thread only.
class CPersist {
public:
    CPersist() = delete;

    /// False, and the value unchanged, unless a value of exactly that size is stored.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static bool GetBinary(const QString& section, const QString& name, T& value)
    {
        const std::optional<QByteArray> bytes = CSettings::GetBytes(section, name);
        if (!bytes || bytes->size() != sizeof value)
            return false;
        std::memcpy(&value, bytes->constData(), sizeof value);
        return true;
    }

    template <class T>
    requires std::is_trivially_copyable_v<T>
    static void WriteBinary(const QString& section, const QString& name, const T& value)
    {
        CSettings::WriteBytes(section, name, QByteArray(reinterpret_cast<const char*>(&value), sizeof value));
    }

    /// These also fall back when the stored number is not finite.
    static float GetFloat(const QString& section, const QString& name, float fallback);
    static double GetDouble(const QString& section, const QString& name, double fallback);

    static void WriteFloat(const QString& section, const QString& name, float value);
    static void WriteDouble(const QString& section, const QString& name, double value);
};
