/*
 * Puts Excel's answers about callers, names, references and formulas into the forms the worksheet
 * functions need. The two name queries share a helper that accepts nothing but a text. The formula
 * queries differ in reference style, and the A1 one builds on the other two, choosing between them
 * by the workspace's setting.
 */
#include "workbook/queries.h"

namespace {

/// FORMULA.CONVERT's code for relative rows and columns.
constexpr std::int16_t relativeReferenceType = 4;

// Local adds no bits, so the function number stays as it is; English sets the xlIntl bit in it.
int InLanguage(XlFunction function, FormulaLanguage language) {
    return function | static_cast<int>(language);
}

ExcelValue AskText(CellInfo info, const XLOPER& reference) {
    ExcelValue text = Ask(info, reference);
    Require(text, xltypeStr);
    return text;
}

// Edits a copy, so the caller's reference keeps its size: B2:D5 yields B2.
ExcelValue FirstCellOf(const XLOPER& reference) {
    ExcelValue cell = CopyOfReference(reference);
    XLREF& area = cell.EditAreas().front();
    area.rwLast = area.rwFirst;
    area.colLast = area.colFirst;
    return cell;
}

}  // namespace

ExcelValue CallingCell(XlErrorCode noCell) {
    ExcelValue caller = AskCaller();
    if (!IsReference(caller)) Fail(noCell);
    return caller;
}

ExcelValue WorkbookNameOf(const XLOPER& reference) {
    return AskText(CellInfo::WorkbookName, reference);
}

ExcelValue SheetNameOf(const XLOPER& reference) { return AskText(CellInfo::SheetName, reference); }

std::string_view WithoutWorkbook(std::string_view sheetName) {
    const std::size_t bracket = sheetName.find(']');
    if (bracket == std::string_view::npos) Fail(xlerrValue);
    return sheetName.substr(bracket + 1);
}

// An xltypeSRef carries no sheet id; the coercion supplies one.
ExcelValue CopyOfReference(const XLOPER& reference) {
    ExcelValue copy = Coerce(reference, xltypeRef);
    Require(copy, xltypeRef);
    return copy;
}

ExcelValue FormulaInWorkspaceStyle(const XLOPER& cell, FormulaLanguage language) {
    const auto info = static_cast<std::int16_t>(CellInfo::Formula);
    return Ask(InLanguage(xlfGetCell, language), TempInteger(info), cell);
}

ExcelValue FormulaInR1C1(const XLOPER& cell, FormulaLanguage language) {
    return Ask(InLanguage(xlfGetFormula, language), cell);
}

ExcelValue FormulaInA1(const XLOPER& cell, FormulaLanguage language, References references) {
    if (!BooleanOf(Ask(WorkspaceInfo::UsesR1C1))) return FormulaInWorkspaceStyle(cell, language);

    const ExcelValue formula = FormulaInR1C1(cell, language);
    FailIfError(formula);
    const ExcelValue origin = FirstCellOf(cell);
    const XLOPER fromA1 = MakeBoolean(false);
    const XLOPER toA1 = MakeBoolean(true);
    // Relative references count from `origin`: R[1]C seen from B2 becomes B3. With the type left
    // out, each reference stays absolute or relative as written.
    return Ask(
        InLanguage(xlfFormulaConvert, language), formula, fromA1, toA1,
        references == References::Relative ? TempInteger(relativeReferenceType) : TempMissingArg(),
        origin);
}
