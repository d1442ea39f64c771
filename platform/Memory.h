// An allocation that is too large succeeds, and the kernel ends the program later, when the pages are
// touched. So sizes that come from outside are checked first. Any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>

/// The product of the factors, or the largest value when it overflows.
uint64_t SaturatingProduct(std::initializer_list<uint64_t> factors);

/// Whether the machine can give the program that many more bytes now.
bool FitsInMemory(uint64_t bytes);

/// Runs `allocate`, which takes that many bytes, if they fit. False when they don't or the system refuses.
template <class Allocate>
[[nodiscard]] bool TryAllocate(uint64_t bytes, Allocate&& allocate)
{
    try {
        if (!FitsInMemory(bytes))
            return false;
        allocate();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
