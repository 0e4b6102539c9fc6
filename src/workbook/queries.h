// Questions to Excel that several functions of this family ask.
#pragma once

#include "frame/information.h"

/// The calling cell or range. Fails with `noCell` when the call comes from elsewhere.
ExcelValue CallingCell(XlErrorCode noCell);

// These two need macro-sheet rights, and fail with #VALUE! unless Excel answers a text.
ExcelValue WorkbookNameOf(const XLOPER& reference);
/// As "[workbook]sheet".
ExcelValue SheetNameOf(const XLOPER& reference);

/// The sheet of "[workbook]sheet". Fails with #VALUE! on a text of another form.
std::string_view WithoutWorkbook(std::string_view sheetName);

/// Excel's copy of a reference of either kind, as an xltypeRef.
ExcelValue CopyOfReference(const XLOPER& reference);

/// What is added to a function's number to choose the language of a formula.
enum class FormulaLanguage : int { Local = 0, English = xlIntl };

/// What FORMULA.CONVERT does to the references of a formula.
enum class References { Unchanged, Relative };

// The formula of a reference's first cell, or an error value. These need macro-sheet rights.
ExcelValue FormulaInWorkspaceStyle(const XLOPER& cell, FormulaLanguage language);
ExcelValue FormulaInR1C1(const XLOPER& cell, FormulaLanguage language);
/// `references` applies only where the workspace's style makes a conversion necessary.
ExcelValue FormulaInA1(const XLOPER& cell, FormulaLanguage language, References references);
