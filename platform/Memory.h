// An allocation that is too large succeeds, and the kernel ends the program later, when the pages are
// touched. So sizes that come from outside are checked first. Any thread.
#pragma once

#include <cstdint>
#include <initializer_list>

/// The product of the factors, or the largest value when it overflows.
uint64_t SaturatingProduct(std::initializer_list<uint64_t> factors);

/// Whether the machine can give the program that many more bytes now.
bool FitsInMemory(uint64_t bytes);
