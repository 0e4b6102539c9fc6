// Linked into a copy of the add-in, in which the linker sends every allocation here.
#include <cstddef>
#include <new>

#include "platform/xlcall.h"

namespace {

int countdown = 0;

bool Fails() { return countdown > 0 && --countdown == 0; }

}  // namespace

/// Makes the n-th allocation from now fail; none, for 0. Returns what was left of the last count.
XLL_EXPORT(int) FailAllocation(int n) {
    const int left = countdown;
    countdown = n;
    return left;
}

// The linker's names for an allocator and its replacement.
#define WRAP(symbol, function, parameters, arguments, failure) \
    void* Real##function parameters asm("__real_" symbol);     \
    void* function parameters asm("__wrap_" symbol);           \
    void* function parameters { return Fails() ? (failure) : Real##function arguments; }

WRAP("malloc", Malloc, (std::size_t size), (size), nullptr)
WRAP("calloc", Calloc, (std::size_t count, std::size_t size), (count, size), nullptr)
WRAP("_Znwm", New, (std::size_t size), (size), throw std::bad_alloc())
WRAP("_Znam", NewArray, (std::size_t size), (size), throw std::bad_alloc())
WRAP("_ZnwmRKSt9nothrow_t", NewOrNull, (std::size_t size, const std::nothrow_t& tag), (size, tag),
     nullptr)
