// Reading and making value records. Every accessor checks the type first, and fails with #VALUE!
// on any other: an unexpected answer of Excel is never followed as a pointer or read as a number.
#pragma once

#include <span>
#include <string_view>

#include "frame/counted_string.h"
#include "frame/failure.h"
#include "platform/xlcall.h"

/// The type word without its ownership bits.
constexpr XlType TypeOf(const XLOPER& value) {
    return static_cast<XlType>(value.xltype & ~(xlbitXLFree | xlbitDLLFree));
}

constexpr bool IsNumber(const XLOPER& value) { return TypeOf(value) == xltypeNum; }
constexpr bool IsText(const XLOPER& value) { return TypeOf(value) == xltypeStr; }
constexpr bool IsBoolean(const XLOPER& value) { return TypeOf(value) == xltypeBool; }
constexpr bool IsError(const XLOPER& value) { return TypeOf(value) == xltypeErr; }
constexpr bool IsArray(const XLOPER& value) { return TypeOf(value) == xltypeMulti; }
constexpr bool IsMissing(const XLOPER& value) { return TypeOf(value) == xltypeMissing; }
constexpr bool IsNil(const XLOPER& value) { return TypeOf(value) == xltypeNil; }
constexpr bool IsReference(const XLOPER& value) {
    return TypeOf(value) == xltypeRef || TypeOf(value) == xltypeSRef;
}

inline void Require(const XLOPER& value, XlType type) {
    if (TypeOf(value) != type) Fail(xlerrValue);
}

inline double NumberOf(const XLOPER& value) {
    if (TypeOf(value) == xltypeInt) return value.val.w;
    Require(value, xltypeNum);
    return value.val.num;
}

inline std::string_view TextOf(const XLOPER& value) {
    Require(value, xltypeStr);
    return {value.val.str + 1, static_cast<unsigned char>(value.val.str[0])};
}

inline bool BooleanOf(const XLOPER& value) {
    Require(value, xltypeBool);
    return value.val.boolean != 0;
}

inline XlErrorCode ErrorOf(const XLOPER& value) {
    Require(value, xltypeErr);
    return static_cast<XlErrorCode>(value.val.err);
}

/// Passes an error value on as the result.
inline void FailIfError(const XLOPER& value) {
    if (IsError(value)) Fail(ErrorOf(value));
}

/// The elements of an array, row by row.
struct ArrayView {
    std::span<const XLOPER> elements;
    std::size_t rows = 0;
    std::size_t columns = 0;

    const XLOPER& At(std::size_t row, std::size_t column) const {
        return elements[row * columns + column];
    }
};

inline ArrayView ArrayOf(const XLOPER& value) {
    Require(value, xltypeMulti);
    const std::size_t rows = value.val.array.rows;
    const std::size_t columns = value.val.array.columns;
    return {{value.val.array.lparray, rows * columns}, rows, columns};
}

inline std::span<const XLOPER> ElementsOf(const XLOPER& value) { return ArrayOf(value).elements; }

/// An array as it is, and any other value as an array of one element.
inline ArrayView ViewAsArray(const XLOPER& value) {
    return IsArray(value) ? ArrayOf(value) : ArrayView{{&value, 1}, 1, 1};
}

inline std::span<const double> NumbersOf(const FP& table) {
    return {table.array, std::size_t{table.rows} * table.columns};
}

/// The rectangles of a reference of either kind: one at least.
inline std::span<const XLREF> AreasOf(const XLOPER& value) {
    if (TypeOf(value) == xltypeSRef) return {&value.val.sref.ref, 1};
    Require(value, xltypeRef);
    const XLMREF* const areas = value.val.mref.lpmref;
    if (areas == nullptr || areas->count == 0) Fail(xlerrValue);
    return {areas->reftbl, areas->count};
}

constexpr std::size_t RowCount(const XLREF& area) { return area.rwLast - area.rwFirst + 1; }
constexpr std::size_t ColumnCount(const XLREF& area) { return area.colLast - area.colFirst + 1; }

inline std::uint32_t SheetIdOf(const XLOPER& value) {
    Require(value, xltypeRef);
    return value.val.mref.idSheet;
}

/// Calls `work` with a reference to one rectangle of a sheet.
template <class Work>
auto WithReference(std::uint32_t sheetId, const XLREF& area, Work work) {
    XLMREF areas{1, {area}};
    return work(XLOPER{{.mref = {&areas, sheetId}}, xltypeRef});
}

/// Calls `visit` with each rectangle of an xltypeRef as a reference of its own, since Excel reads
/// the values of one rectangle at a time. Any other value is visited as it is.
template <class Visitor>
void ForEachArea(const XLOPER& value, Visitor visit) {
    if (TypeOf(value) != xltypeRef) return visit(value);
    for (const XLREF& area : AreasOf(value)) WithReference(SheetIdOf(value), area, visit);
}

constexpr XLOPER MakeNumber(double number) { return {{.num = number}, xltypeNum}; }
constexpr XLOPER MakeInteger(std::int16_t integer) { return {{.w = integer}, xltypeInt}; }
constexpr XLOPER MakeBoolean(bool truth) { return {{.boolean = truth}, xltypeBool}; }
constexpr XLOPER MakeError(XlErrorCode code) { return {{.err = code}, xltypeErr}; }
constexpr XLOPER MakeMissing() { return {{}, xltypeMissing}; }

/// The record points at `text`, which must outlive it.
constexpr XLOPER MakeText(const CountedString& text) {
    return {{.str = text.counted()}, xltypeStr};
}
XLOPER MakeText(CountedString&&) = delete;
