/*
 * Forwards both forms of the call to the entry that ConnectExcel stored, which has to happen first
 * because the pointer starts out null.
 */
#include "host/xlcall32/xlcall32.h"

#include <array>
#include <cstdarg>

namespace {

ExcelEntry excel = nullptr;

}  // namespace

void ConnectExcel(ExcelEntry entry) { excel = entry; }

int XL_STDCALL Excel4v(int function, XLOPER* result, int count, const XLOPER* const* arguments) {
    return excel(function, result, count, arguments);
}

// Gathers the variable arguments into the array form that the entry takes.
int Excel4(int function, XLOPER* result, int count, ...) {
    std::array<const XLOPER*, maxExcelArguments> arguments{};
    va_list list;
    va_start(list, count);
    for (int i = 0; i < count && i < std::ssize(arguments); ++i) {
        arguments[i] = va_arg(list, const XLOPER*);
    }
    va_end(list);
    return excel(function, result, count, arguments.data());
}
