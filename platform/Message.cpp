/*
 * Hands events between threads, with the event's own address as the mark: the release before
 * posting pairs with the acquire before the type is read, so filling in the payload counts as
 * finished by then.
 */
#include "platform/Message.h"

#ifdef __SANITIZE_THREAD__

#include <sanitizer/tsan_interface.h>

extern "C" void AnnotateIgnoreWritesBegin(const char* file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char* file, int line);

void PostEvent(QObject& receiver, QEvent* event)
{
    __tsan_release(event);
    // Qt writes to the event itself while it posts it.
    AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    QCoreApplication::postEvent(&receiver, event);
    AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
}

QEvent::Type GetEventType(QEvent& event)
{
    __tsan_acquire(&event);
    return event.type();
}

#else

void PostEvent(QObject& receiver, QEvent* event)
{
    QCoreApplication::postEvent(&receiver, event);
}

QEvent::Type GetEventType(QEvent& event)
{
    return event.type();
}

#endif
