// Excel's information functions. They answer only callbacks, and procedures registered with "#".
#pragma once

#include "frame/excel.h"

enum class CellInfo : std::int16_t {
    Formula = 6,  ///< In the reference style of the workspace.
    RowHeight = 17,
    InArrayFormula = 49,
    SheetName = 62,  ///< As "[workbook]sheet".
    WorkbookName = 66,
};

enum class DocumentInfo : std::int16_t {
    Folder = 2,  ///< An error value for a workbook never saved.
    SheetKind = 3,
    PageOrder = 61,
    RowBreaks = 64,
    ColumnBreaks = 65,
};

enum class WorkbookInfo : std::int16_t {
    SheetNames = 1,  ///< One row of "[workbook]sheet" texts.
    SheetCount = 4,
};

enum class WorkspaceInfo : std::int16_t {
    Version = 2,
    UsesR1C1 = 4,
    International = 37,
};

[[nodiscard]] inline ExcelValue Ask(CellInfo info, const XLOPER& reference) {
    return Ask(xlfGetCell, TempInteger(static_cast<std::int16_t>(info)), reference);
}

[[nodiscard]] inline ExcelValue Ask(DocumentInfo info, const XLOPER& sheetOrWorkbookName) {
    return Ask(xlfGetDocument, TempInteger(static_cast<std::int16_t>(info)), sheetOrWorkbookName);
}

[[nodiscard]] inline ExcelValue Ask(WorkbookInfo info, const XLOPER& workbookName) {
    return Ask(xlfGetWorkbook, TempInteger(static_cast<std::int16_t>(info)), workbookName);
}

[[nodiscard]] inline ExcelValue Ask(WorkspaceInfo info) {
    return Ask(xlfGetWorkspace, TempInteger(static_cast<std::int16_t>(info)));
}
