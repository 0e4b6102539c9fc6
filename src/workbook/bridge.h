// The hidden function EXCEL4, through which the 3D functions borrow the macro-sheet rights that
// they are registered without.
#pragma once

#include "frame/excel.h"

enum class BridgeRequest : std::int32_t {
    Formula = 0,       ///< Of a cell, in A1 style.
    WorkbookName = 1,  ///< Of a cell.
    SheetNames = 2,    ///< Of a workbook given by name: one row of "[workbook]sheet" texts.
    SheetKind = 3,     ///< Of a sheet given by such a text.
};

/// Has Excel call EXCEL4.
[[nodiscard]] ExcelValue AskBridge(BridgeRequest request, const XLOPER& subject);

void RegisterBridge();
