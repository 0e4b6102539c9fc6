// Reading references such as Sheet1:Sheet3!A1:B5 from the text of a formula, since Excel cannot
// hand one to an add-in.
#pragma once

#include <optional>
#include <vector>

#include "frame/excel.h"

/// Thrown when Excel answers that a cell is not calculated yet.
struct NotCalculated {};

/// Throws NotCalculated, or fails with #VALUE! if Excel refused the call for another reason.
ExcelValue Calculated(ExcelValue answer);

/// One area on several worksheets. It holds nothing of Excel's, so it can be kept between calls.
struct Range3D {
    XLREF area{};
    std::vector<std::uint32_t> sheetIds;  ///< In the order of their tabs; one at least.
};

/// How a 3D function stands in a formula.
struct CallSyntax {
    const CountedString& callText;    ///< Its name and the opening parenthesis.
    const CountedString& terminator;  ///< What follows the reference.
    const CountedString& endOfArea;   ///< The terminator's first character.
};

/// The occurrences of one call text in a formula.
struct Occurrences {
    std::size_t count = 0;
    std::optional<XlErrorCode> pendingError;  ///< The first error met, which all of them give.
    std::vector<Range3D> ranges;              ///< One for each, unless there is an error.
};

/// Reads the formula of `caller`. With an `argumentError`, the occurrences are only counted.
/// Throws nothing but NotCalculated: after any error, the count must still be right.
Occurrences ScanFormula(const XLOPER& caller, const CountedString& formula,
                        const CallSyntax& syntax, std::optional<XlErrorCode> argumentError);
