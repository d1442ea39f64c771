/*
 * Stands in for the C library's allocation functions, passing each call on and keeping two
 * counters: the bytes in use and their peak. A block counts with its usable size, which can be
 * asked for again when it comes back, so nothing has to be stored beside it. In a sanitizer build
 * the functions are left out and the counters stay at 0.
 */
#include "bench/HeapCount.h"

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELMORIN_FOREIGN_ALLOCATOR
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMORIN_FOREIGN_ALLOCATOR
#endif

namespace {

// Both start at 0 without any code having to run, since malloc may be called before the
// constructors of static objects.
std::atomic<size_t> inUse;
std::atomic<size_t> peak;

}  // namespace

#ifndef VELMORIN_FOREIGN_ALLOCATOR

#include <malloc.h>
#include <unistd.h>

#include <cerrno>

// The C library's own entry points. Every library of the process, the C library itself included, reaches
// the allocator through the functions below, which hand each call on.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

void* Counted(void* block)
{
    if (block) {
        const size_t size = malloc_usable_size(block);
        const size_t now = inUse.fetch_add(size, std::memory_order_relaxed) + size;
        size_t most = peak.load(std::memory_order_relaxed);
        // A failed exchange loads the current peak into most. If now is 500 and another thread has
        // just stored 450, the loop tries again; if it stored 600, the loop ends and 600 stays.
        while (now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
        }
    }
    return block;
}

void Uncount(void* block)
{
    // The size has to be read while the block is still allocated, so this comes before
    // __libc_free.
    if (block)
        inUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

bool IsAlignment(size_t alignment)
{
    // With pointers of 8 bytes, 24 is a multiple of 8 but no power of two (24 & 23 is 16), and is
    // refused. 0 passes the first two tests, hence the third.
    return alignment % sizeof(void*) == 0 && (alignment & (alignment - 1)) == 0 && alignment != 0;
}

}  // namespace

extern "C" {

void* malloc(size_t size)
{
    return Counted(__libc_malloc(size));
}

void* calloc(size_t count, size_t size)
{
    return Counted(__libc_calloc(count, size));
}

void* realloc(void* block, size_t size)
{
    // Read beforehand, as the old block may be gone after the call.
    const size_t old = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    // A failure leaves the old block as it was; a size of 0 frees it.
    if (moved || size == 0) {
        // Taken off before the new size is added, so that growing a block from 100 to 150 bytes
        // raises the peak by at most 50.
        inUse.fetch_sub(old, std::memory_order_relaxed);
        Counted(moved);
    }
    return moved;
}

void free(void* block)
{
    Uncount(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** block, size_t alignment, size_t size)
{
    if (!IsAlignment(alignment))
        return EINVAL;
    void* aligned = memalign(alignment, size);
    if (!aligned)
        return ENOMEM;
    *block = aligned;
    return 0;
}

void* valloc(size_t size)
{
    return memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size);
}

void* pvalloc(size_t size)
{
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with pages of 4096 bytes, 5000 becomes 8192.
    return memalign(page, (size + page - 1) / page * page);
}

}  // extern "C"

#endif

bool IsHeapCounted()
{
#ifdef VELMORIN_FOREIGN_ALLOCATOR
    return false;
#else
    return true;
#endif
}

size_t GetHeapInUse()
{
    return inUse.load(std::memory_order_relaxed);
}

size_t GetHeapPeak()
{
    return peak.load(std::memory_order_relaxed);
}

void ResetHeapPeak()
{
    // The peak restarts from what is in use, not from 0, so a caller has to subtract the earlier
    // use to get the growth.
    peak.store(inUse.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
