// Arguments for one call of Excel, made without the heap.
#pragma once

#include "frame/counted_string.h"
#include "platform/xlcall.h"

/// A record of the pool, valid until the next ExcelCall returns. So build it in the argument list
/// of the call that it is for, and make no other call of Excel inside that list.
struct Temporary {
    const XLOPER* record;  ///< Null if the pool was full.
};

/// The next free record of the pool, or null.
XLOPER* TempAlloc();

/// Empties the pool. For ExcelCall alone.
void TempReset();

Temporary TempNumber(double number);
inline Temporary TempCount(std::size_t count) { return TempNumber(static_cast<double>(count)); }
Temporary TempBoolean(bool truth);
Temporary TempInteger(std::int16_t integer);
Temporary TempMissingArg();

/// The text is not copied.
Temporary TempString(const CountedString& text);
Temporary TempString(const CountedLiteral& text);
