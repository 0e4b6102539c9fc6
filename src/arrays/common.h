// What several of the array functions need.
#pragma once

#include "frame/excel.h"

/// Stands for an empty cell in a result, which Excel would show as 0.
inline XLOPER EmptyText() {
    static constexpr CountedString empty;
    return MakeText(empty);
}

/// The calling range, or an error value outside a cell. A refused call must not pass for that.
[[nodiscard]] inline ExcelValue AskCaller() {
    ExcelValue caller = Ask(xlfCaller);
    if (!caller.Succeeded()) Fail(xlerrValue);
    return caller;
}

/// Whether the caller is a range of the sheet being calculated.
inline bool IsCallingRange(const XLOPER& caller) { return TypeOf(caller) == xltypeSRef; }

/// Excel's copy of a value, or of a cell's contents. A refused call must not pass for a cell that
/// holds #VALUE!.
[[nodiscard]] inline ExcelValue CopyOf(const XLOPER& valueOrCell) {
    ExcelValue copy = Ask(xlCoerce, valueOrCell);
    if (!copy.Succeeded()) Fail(xlerrValue);
    return copy;
}
