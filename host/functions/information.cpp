// The macro sheet's information functions. Assumption: an item not modelled here is #VALUE!.
#include "host/builtins.h"

namespace host {
namespace {

constexpr double standardRowHeight = 12.75;

Value GetCell(const Call& call) {
    const Sheet& sheet = *call.Range(1).sheet;
    const Position cell = call.Range(1).areas.front().first;
    switch (call.Integer(0)) {
        case 17: return sheet.hiddenRows.contains(cell.row) ? 0 : standardRowHeight;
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

Value GetDocument(const Call& call) {
    const Sheet& sheet = DocumentNamed(call.excel, call.Text(1));
    switch (call.Integer(0)) {
        case 2: return sheet.book->folder.empty() ? Value(Error{xlerrNA}) : sheet.book->folder;
        case 3: return static_cast<double>(sheet.kind);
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
    {"GET.WORKSPACE", xlfGetWorkspace, 1, 1, GetWorkspace, Access::MacroSheet},
};

}  // namespace
}  // namespace host
