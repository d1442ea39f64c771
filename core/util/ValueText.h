// Values as text, with the decimal point in any locale. ParseValue skips leading blanks and ignores what
// follows the value; when it returns false the value is unchanged. Any thread.
#pragma once

#include "core/util/Geometry.h"
#include "platform/Text.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <utility>

/// Refuses a number that the type cannot hold.
template <std::integral T>
bool ParseValue(const QString& text, T& value)
{
    long long number = 0;
    if (ScanText(text, "%lld", &number) != 1 || !std::in_range<T>(number))
        return false;
    value = static_cast<T>(number);
    return true;
}

bool ParseValue(const QString& text, bool& value);     ///< Any integer but 0 is true.
bool ParseValue(const QString& text, uint8_t& value);  ///< Keeps the low byte of an int.
bool ParseValue(const QString& text, float& value);
bool ParseValue(const QString& text, double& value);
bool ParseValue(const QString& text, DPoint& value);  ///< Two numbers with blanks between them.

QString FormatValue(std::integral auto value)
{
    return QString::number(+value);
}

QString FormatValue(double value);  ///< Six significant digits.
QString FormatValue(const DPoint& value);
