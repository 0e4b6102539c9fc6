/*
 * Turns results into records that Excel can read, and frees them afterwards. The ownership bit in
 * xltype decides who frees: xlbitDLLFree brings the record back to xlAutoFree, xlbitXLFree leaves
 * it to Excel, and 0 means there is nothing to free. As a record has no room for the owner of an
 * array's texts, ResultArray::Return leaves that in the two Multi flags for xlAutoFree.
 */
#include "frame/result.h"

#include <algorithm>
#include <cstdlib>

XLOPER XlResult;
bool MultiHoldsDllStrings = false;
bool MultiHoldsExcelStrings = false;

namespace {

/// What a 32-bit process could hold. Beyond it, an old C runtime's calloc wraps around.
constexpr std::size_t maxCells = INT32_MAX / sizeof(XLOPER);

CountedString ResultText;

// Copies the record but not what it points at, so that memory must last until Excel has read the
// result.
XLOPER* Publish(XLOPER& record, const XLOPER& value, std::uint16_t ownership) {
    record = value;
    record.xltype |= ownership;
    return &record;
}

void FreeHeapText(const XLOPER& text) { std::free(const_cast<char*>(text.val.str)); }

std::span<XLOPER> CellsOf(const XLOPER& array) {
    const auto& [cells, rows, columns] = array.val.array;
    // An array without cells gives an empty span. Widening rows first keeps 65535 * 65535 from
    // overflowing int.
    return {cells, cells == nullptr ? 0 : std::size_t{rows} * columns};
}

// Texts go first, since they can be reached only through the cells.
void FreeArray(XLOPER& array, TextOwner texts) {
    if (texts != TextOwner::None) {
        for (XLOPER& cell : CellsOf(array)) {
            if (IsText(cell)) texts == TextOwner::AddIn ? FreeHeapText(cell) : FreeExcelValue(cell);
        }
    }
    std::free(std::exchange(array.val.array.lparray, nullptr));
}

}  // namespace

XLOPER* ReturnValue(const XLOPER& value) { return Publish(XlResult, value, 0); }
XLOPER* ReturnNumber(double number) { return ReturnValue(MakeNumber(number)); }
XLOPER* ReturnError(XlErrorCode code) { return ReturnValue(MakeError(code)); }

XLOPER* ReturnText(std::string_view text) {
    // The returned record points into this static buffer, so the next ReturnText overwrites the
    // text.
    ResultText = CountedString(text);
    return ReturnValue(MakeText(ResultText));
}

XLOPER* ReturnHeapText(std::string_view text) {
    XLOPER value{};
    SetHeapText(value, text);
    return Publish(XlResult, value, xlbitDLLFree);
}

XLOPER* Return(ExcelValue value, XLOPER& record) {
    return Publish(record, value.Release(), xlbitXLFree);
}

void SetHeapText(XLOPER& cell, std::string_view text) {
    if (text.size() > maxTextLength) Fail(xlerrValue);
    auto* const counted = static_cast<char*>(std::malloc(1 + text.size()));
    if (counted == nullptr) throw std::bad_alloc();
    // The length takes one byte in front and there is no terminator: "ab" is stored in 3 bytes as
    // 2, 'a', 'b'. That byte is why longer texts must be refused above.
    counted[0] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), counted + 1);
    cell = {{.str = counted}, xltypeStr};
}

void SetExcelValue(XLOPER& cell, ExcelValue value) {
    // On failure `value` still owns the answer and frees it; after Release the cell's array must
    // do so, which needs TextOwner::Excel.
    if (IsArray(value) || IsReference(value)) Fail(xlerrValue);
    cell = value.Release();
}

ResultArray::ResultArray(std::size_t rows, std::size_t columns, TextOwner texts) : texts_(texts) {
    // Checked before the product and the casts below: both counts then fit 16 bits, and even 65535
    // * 65535 = 4294836225 fits a 32-bit size_t.
    if (std::min(rows, columns) == 0 || std::max(rows, columns) > maxArrayExtent) Fail(xlerrValue);
    if (rows * columns > maxCells) throw std::bad_alloc();
    // Zeroed cells do not count as texts, so an array abandoned half filled can still be freed.
    auto* const cells = static_cast<XLOPER*>(std::calloc(rows * columns, sizeof(XLOPER)));
    if (cells == nullptr) throw std::bad_alloc();
    array_.val.array = {cells, static_cast<std::uint16_t>(rows),
                        static_cast<std::uint16_t>(columns)};
    array_.xltype = xltypeMulti;
}

ResultArray::~ResultArray() {
    // After a move or a Return the record is zeroed and no longer an array, so nothing is freed
    // twice.
    if (IsArray(array_)) FreeArray(array_, texts_);
}

std::span<XLOPER> ResultArray::Cells() const { return CellsOf(array_); }

XLOPER* ResultArray::Return(XLOPER& record) {
    MultiHoldsDllStrings = texts_ == TextOwner::AddIn;
    MultiHoldsExcelStrings = texts_ == TextOwner::Excel;
    return Publish(record, std::exchange(array_, {}), xlbitDLLFree);
}

XLOPER* ResultArray::ReturnArrayOrSingle(XLOPER& record) {
    if (Cells().size() > 1) return Return(record);
    // Emptying the cell moves its text to the result; the destructor then frees only the array
    // around it.
    const XLOPER single = std::exchange(At(0, 0), {});
    if (!IsText(single) || texts_ == TextOwner::None) return Publish(record, single, 0);
    // A single text carries its owner in its own bit, so the Multi flags stay untouched.
    return Publish(record, single, texts_ == TextOwner::AddIn ? xlbitDLLFree : xlbitXLFree);
}

/// Excel calls this for every result marked xlbitDLLFree, as soon as it has copied it.
XLL_EXPORT(void) xlAutoFree(XLOPER* value) {
    // Only heap texts of the add-in arrive here as single values, because Excel's own are returned
    // with xlbitXLFree.
    if (IsText(*value)) FreeHeapText(*value);
    if (!IsArray(*value)) return;
    FreeArray(*value, MultiHoldsDllStrings     ? TextOwner::AddIn
                      : MultiHoldsExcelStrings ? TextOwner::Excel
                                               : TextOwner::None);
    MultiHoldsDllStrings = false;
    MultiHoldsExcelStrings = false;
}
