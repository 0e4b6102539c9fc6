// The library that add-ins call. It passes every call on to the program that connects to it.
#pragma once

#include "platform/xlcall.h"

using ExcelEntry = int (*)(int function, XLOPER* result, int count, const XLOPER* const* arguments);

extern "C" void ConnectExcel(ExcelEntry entry);
