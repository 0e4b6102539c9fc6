/*
 * Carries calls to Excel and settles who frees the answers. ExcelCall is the route for calls that
 * use temporaries; ExcelValue wraps each answer and frees it on destruction; the CoerceTo
 * functions build on both to read a value as a wanted type.
 */
#include "frame/excel.h"

#include <algorithm>

namespace {

/// The types whose records point at memory.
constexpr std::uint16_t XlFreeTypeMask = xltypeStr | xltypeRef | xltypeMulti;

unsigned restartCount = 0;

template <class Reader>
auto ReadAs(const XLOPER& value, XlType type, Reader read) {
    // A matching value is read without calling Excel. An error is thrown before the conversion, so
    // its own code survives; a refused conversion shows up as #VALUE! and is thrown as well.
    if (TypeOf(value) == type) return read(value);
    FailIfError(value);
    const ExcelValue converted = Coerce(value, type);
    FailIfError(converted);
    return read(converted);
}

}  // namespace

ExcelValue::ExcelValue(const XLOPER& answer, int returnCode)
    : value_(returnCode == xlretSuccess ? answer : MakeError(xlerrValue)), returnCode_(returnCode) {
    if (Uncalculated()) ++restartCount;
}

ExcelValue::~ExcelValue() { FreeExcelValue(value_); }

std::span<XLREF> ExcelValue::EditAreas() {
    Require(value_, xltypeRef);
    const std::size_t count = AreasOf(value_).size();
    return {value_.val.mref.lpmref->reftbl, count};
}

void ExcelValue::SetSheetId(std::uint32_t sheetId) {
    Require(value_, xltypeRef);
    value_.val.mref.idSheet = sheetId;
}

unsigned RestartCount() { return restartCount; }

void FreeExcelValue(XLOPER& value) {
    // Other types point at no memory of Excel's. A released or moved-from ExcelValue is left
    // missing and so makes no call here.
    if ((value.xltype & XlFreeTypeMask) != 0) Excel4(xlFree, nullptr, 1, &value);
}

int ExcelCall(int function, XLOPER* result, std::span<const XLOPER* const> arguments) {
    // A null argument marks a temporary that found the pool full. Excel is then not called, but
    // the pool is still emptied for the next call.
    const bool complete = std::find(arguments.begin(), arguments.end(), nullptr) == arguments.end();
    const int count = static_cast<int>(arguments.size());
    const int returnCode =
        complete ? Excel4v(function, result, count, arguments.data()) : xlretInvXloper;
    TempReset();
    return returnCode;
}

double CoerceToNumber(const XLOPER& value) { return ReadAs(value, xltypeNum, NumberOf); }

bool CoerceToBoolean(const XLOPER& value) { return ReadAs(value, xltypeBool, BooleanOf); }

CountedString CoerceToText(const XLOPER& value) {
    // Returns a copy, because the converted text is freed when ReadAs ends.
    return ReadAs(value, xltypeStr, [](const XLOPER& text) { return CountedString(TextOf(text)); });
}
