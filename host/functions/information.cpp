// The macro sheet's information functions. Assumption: an item not modelled here is #VALUE!.
#include "host/builtins.h"

namespace host {
namespace {

constexpr double standardRowHeight = 12.75;

/// As the formula bar shows a reference's first cell, but without the braces of an array formula.
/// Assumption: the relative references of an array formula count from its first cell.
std::string FormulaText(const Call& call, const Reference& range, bool r1c1) {
    const Position cell = range.areas.front().first;
    Syntax syntax = call.excel.SyntaxFor(r1c1, call.english);
    const Formula* const formula = range.sheet->FormulaAt(cell);
    if (formula != nullptr) {
        syntax.origin = formula->range.first;
        return Render(formula->tokens, syntax);
    }
    const Value& value = call.excel.CellValue(*range.sheet, cell);
    return value.Is<Error>() ? FormatConstant(value, *syntax.installation)
                             : ToText(value, *syntax.installation);
}

Value GetFormula(const Call& call) { return FormulaText(call, call.Range(0), true); }

/// Absolute, in the style of the workspace. Assumption: without the name of its sheet.
std::string Address(const Call& call, Position cell) {
    const Token token{.kind = Token::Kind::Reference,
                      .first = {Coordinate{cell.row, true}, Coordinate{cell.column, true}}};
    return Render({token}, call.excel.SyntaxFor(call.excel.r1c1, call.english));
}

/// The numbers of TYPE.
double TypeNumber(const Value& value) {
    if (value.Is<std::string>()) return xltypeStr;
    if (value.Is<bool>()) return xltypeBool;
    return value.Is<Error>() ? xltypeErr : xltypeNum;
}

Value GetCell(const Call& call) {
    Sheet& sheet = *call.Range(1).sheet;
    const Position cell = call.Range(1).areas.front().first;
    const Formula* const formula = sheet.FormulaAt(cell);
    switch (call.Integer(0)) {
        case 1: return Address(call, cell);
        case 2: return cell.row + 1.0;
        case 3: return cell.column + 1.0;
        case 4: return TypeNumber(call.excel.CellValue(sheet, cell));
        case 5: return call.excel.CellValue(sheet, cell);
        case 6: return FormulaText(call, call.Range(1), call.excel.r1c1);
        case 7: return std::string("General");  // No cell has a number format of its own.
        case 17: return sheet.hiddenRows.contains(cell.row) ? 0 : standardRowHeight;
        case 48: return formula != nullptr;
        case 49: return formula != nullptr && formula->isArray;
        case 62: return sheet.FullName();
        case 66: return sheet.book->name;
        default: throw Error{xlerrValue};
    }
}

/// A workbook's name stands for its first sheet.
const Sheet& DocumentNamed(Excel& excel, const std::string& name) {
    if (const Sheet* sheet = excel.FindSheet(name)) return *sheet;
    if (const Workbook* book = excel.FindWorkbook(name)) return book->sheets.front();
    throw Error{xlerrNA};
}

/// A row of the numbers of the rows or columns that begin a page; #N/A if there is none.
Value Breaks(const std::set<int>& indexes) {
    if (indexes.empty()) throw Error{xlerrNA};
    std::vector<Value> numbers;
    numbers.reserve(indexes.size());
    for (const int index : indexes) numbers.emplace_back(index + 1.0);
    return MakeRow(std::move(numbers));
}

Value GetDocument(const Call& call) {
    const Sheet& sheet = DocumentNamed(call.excel, call.Text(1));
    switch (call.Integer(0)) {
        case 2: return sheet.book->folder.empty() ? Value(Error{xlerrNA}) : sheet.book->folder;
        case 3: return static_cast<double>(sheet.kind);
        case 61:
            if (sheet.pages.order == PageOrder::None) throw Error{xlerrNA};
            return static_cast<double>(sheet.pages.order);
        case 64: return Breaks(sheet.pages.rowBreaks);
        case 65: return Breaks(sheet.pages.columnBreaks);
        case 76: return sheet.FullName();
        case 88: return sheet.book->name;
        default: throw Error{xlerrValue};
    }
}

Value SheetNames(const Workbook& book) {
    std::vector<Value> names;
    for (const Sheet& sheet : book.sheets) names.emplace_back(sheet.FullName());
    return MakeRow(std::move(names));
}

Value GetWorkbook(const Call& call) {
    const Workbook* const book = call.excel.FindWorkbook(call.Text(1));
    if (book == nullptr) throw Error{xlerrNA};
    switch (call.Integer(0)) {
        case 1: return SheetNames(*book);
        case 4: return static_cast<double>(book->sheets.size());
        case 16: return book->name;
        default: throw Error{xlerrValue};
    }
}

/// The first of Excel's 45 international settings.
Value International(const Installation& installation) {
    const auto text = [](char character) { return std::string(1, character); };
    const auto country = static_cast<double>(installation.country);
    return MakeRow({country, country, text(installation.decimalSeparator),
                    text(installation.thousandsSeparator), text(installation.listSeparator),
                    text(installation.rowLetter), text(installation.columnLetter)});
}

Value GetWorkspace(const Call& call) {
    switch (call.Integer(0)) {
        case 2: return std::to_string(call.excel.version) + ".0";
        case 4: return call.excel.r1c1;
        case 37: return International(*call.excel.installation);
        default: throw Error{xlerrValue};
    }
}

const Builtins builtins{
    {"GET.CELL", xlfGetCell, 2, 2, GetCell, Access::MacroSheet},
    {"GET.DOCUMENT", xlfGetDocument, 2, 2, GetDocument, Access::MacroSheet},
    {"GET.FORMULA", xlfGetFormula, 1, 1, GetFormula, Access::MacroSheet},
    {"GET.WORKBOOK", xlfGetWorkbook, 2, 2, GetWorkbook, Access::MacroSheet},
    {"GET.WORKSPACE", xlfGetWorkspace, 1, 1, GetWorkspace, Access::MacroSheet},
};

}  // namespace
}  // namespace host
