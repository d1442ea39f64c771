/*
 * Parses and formats the types that need rules of their own, by way of ScanText and FormatText.
 */
#include "core/util/ValueText.h"

namespace {

// The int overload refuses what an int cannot hold, and the cast does the rest: 256 becomes 0 as a
// uint8_t, but true as a bool.
template <class T>
bool ParseThroughInt(const QString& text, T& value)
{
    int number = 0;
    if (!ParseValue(text, number))
        return false;
    value = static_cast<T>(number);
    return true;
}

}  // namespace

bool ParseValue(const QString& text, bool& value)
{
    return ParseThroughInt(text, value);
}

bool ParseValue(const QString& text, uint8_t& value)
{
    return ParseThroughInt(text, value);
}

bool ParseValue(const QString& text, float& value)
{
    return ScanText(text, "%f", &value) == 1;
}

bool ParseValue(const QString& text, double& value)
{
    return ScanText(text, "%lf", &value) == 1;
}

bool ParseValue(const QString& text, DPoint& value)
{
    // Scanned into a local, because a text with a single number would otherwise change x before it
    // is refused.
    DPoint point;
    if (ScanText(text, "%lf %lf", &point.x, &point.y) != 2)
        return false;
    value = point;
    return true;
}

QString FormatValue(double value)
{
    return FormatText("%g", value);
}

QString FormatValue(const DPoint& value)
{
    return FormatText("%g %g", value.x, value.y);
}
