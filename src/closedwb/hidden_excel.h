// A second, invisible Excel that evaluates references to closed workbooks. One that is calculating
// can't do that for itself. A failed automation call throws platform::AutomationFailure.
#pragma once

#include <functional>
#include <string>

#include "platform/automation.h"
#include "platform/xlcall.h"

/// Runs `read` with an instance at hand: the one from before, or else a new one.
XLOPER* WithHiddenExcel(const std::function<XLOPER*()>& read);

// For `read` alone.

/// The value of an Excel 4 macro expression. An error value fails with #VALUE!.
platform::Variant RunExcel4Macro(const std::string& text);

/// The value of a formula given to the scratch cell as its "Formula" or its "FormulaLocal".
platform::Variant ReadCellViaScratch(const char* property, const std::string& formula);

/// Returns to Excel the values of an array formula over a block of this size.
XLOPER* ReadRangeViaScratch(std::size_t rows, std::size_t columns, const std::string& formula);

/// Returns one value to Excel.
XLOPER* ReturnVariant(const platform::Variant& value);
