/*
 * Puts its own pthread_create in front of the C library's and counts starts against a process-wide
 * allowance, which CThreadShortage sets and its destructor lifts.
 */
#include "tests/support/Threads.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace {

constexpr int NoShortage = -1;
std::atomic<int> g_spare = NoShortage;

}  // namespace

// Takes the place of the C library's for the whole process, since the program's executable comes first.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // RTLD_NEXT looks past this definition; an ordinary lookup could find this function again and
    // recurse without end.
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    for (int spare = g_spare.load(); spare != NoShortage;) {
        if (spare == 0)
            return EAGAIN;
        // A failed exchange reloads spare, so racing starts can't share one allowance: with 2
        // spare, the third gets EAGAIN.
        if (g_spare.compare_exchange_weak(spare, spare - 1))
            break;
    }
    return next(thread, attributes, start, argument);
}

CThreadShortage::CThreadShortage(int spare)
{
    g_spare = spare;
}

CThreadShortage::~CThreadShortage()
{
    g_spare = NoShortage;
}
