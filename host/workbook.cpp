/*
 * Finds a sheet by its name and a formula by the position of its cell.
 */
#include "host/workbook.h"

#include "host/text.h"

namespace host {

std::string Sheet::FullName() const { return '[' + book->name + ']' + name; }

// The pointer is borrowed; the cell's shared_ptr keeps the formula alive.
const Formula* Sheet::FormulaAt(Position position) const {
    const auto cell = cells.find(position);
    return cell == cells.end() ? nullptr : cell->second.formula.get();
}

Sheet* Workbook::FindSheet(std::string_view sheetName) {
    for (Sheet& sheet : sheets) {
        if (EqualIgnoringCase(sheet.name, sheetName)) return &sheet;
    }
    return nullptr;
}

}  // namespace host
