/*
 * Wraps the C library's formatting and scanning in a locale switch that affects the calling thread
 * alone. The guard restores the thread's former locale on every way out, exceptions included.
 */
#include "platform/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

CClassicLocale::CClassicLocale()
{
    // Created once for all threads and never freed, as any thread may be using it.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    m_previous = uselocale(classic);
}

CClassicLocale::~CClassicLocale()
{
    uselocale(m_previous);
}

QString FormatText(const char* format, ...)
{
    const CClassicLocale classic;
    char* buffer = nullptr;
    va_list arguments;
    va_start(arguments, format);
    const int length = vasprintf(&buffer, format, arguments);
    va_end(arguments);
    if (length < 0)
        throw std::bad_alloc();
    const std::unique_ptr<char, void (*)(void*)> owner(buffer, std::free);
    return QString::fromUtf8(buffer, length);
}

int ScanText(const QString& text, const char* format, ...)
{
    const CClassicLocale classic;
    va_list arguments;
    va_start(arguments, format);
    const int fields = std::vsscanf(text.toUtf8().constData(), format, arguments);
    va_end(arguments);
    // Empty input makes vsscanf return EOF, a negative number.
    return std::max(fields, 0);
}
