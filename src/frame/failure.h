// How work is abandoned. No exception leaves the add-in: see Guarded in result.h.
#pragma once

#include <new>

#include "platform/xlcall.h"

/// The error value that the current result, or the current cell of an array result, becomes.
struct Failure {
    XlErrorCode code;
};

[[noreturn]] inline void Fail(XlErrorCode code) { throw Failure{code}; }

/// Runs `work`, for which a lack of memory gives `code` rather than the usual #VALUE!.
template <class Work>
auto FailIfOutOfMemory(XlErrorCode code, Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        Fail(code);
    }
}
