// What several of the array functions need.
#pragma once

#include "frame/excel.h"

/// Stands for an empty cell in a result, which Excel would show as 0.
inline XLOPER EmptyText() {
    static constexpr CountedString empty;
    return MakeText(empty);
}

/// Excel's copy of a value, or of a cell's contents.
[[nodiscard]] inline ExcelValue CopyOf(const XLOPER& valueOrCell) {
    return Answered(Ask(xlCoerce, valueOrCell));
}
