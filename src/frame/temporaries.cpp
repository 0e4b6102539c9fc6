/*
 * Lends out argument records from a fixed array by advancing an offset. Records are not returned
 * singly: TempReset sets the offset to zero, and later calls overwrite them.
 */
#include "frame/temporaries.h"

#include <array>

#include "frame/value.h"

namespace {

constexpr std::size_t poolBytes = 1024;

std::array<XLOPER, poolBytes / sizeof(XLOPER)> TempPool;
std::size_t TempPoolOffset = 0;

// One call with the most arguments Excel takes fits, provided the pool starts empty.
static_assert(TempPool.size() >= maxExcelArguments);

Temporary Pooled(const XLOPER& value) {
    XLOPER* const record = TempAlloc();
    // A full pool yields a null record, which ExcelCall answers with xlretInvXloper.
    if (record != nullptr) *record = value;
    return {record};
}

}  // namespace

XLOPER* TempAlloc() {
    return TempPoolOffset < TempPool.size() ? &TempPool[TempPoolOffset++] : nullptr;
}

void TempReset() { TempPoolOffset = 0; }

Temporary TempNumber(double number) { return Pooled(MakeNumber(number)); }
Temporary TempBoolean(bool truth) { return Pooled(MakeBoolean(truth)); }
Temporary TempInteger(std::int16_t integer) { return Pooled(MakeInteger(integer)); }
Temporary TempMissingArg() { return Pooled(MakeMissing()); }
Temporary TempString(const CountedString& text) { return Pooled(MakeText(text)); }
Temporary TempString(const CountedLiteral& text) { return Pooled(MakeText(text)); }
