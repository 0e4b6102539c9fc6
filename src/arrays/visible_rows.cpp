// TAB.FILTRE / ARRAY.FILTER: the rows of a range that are not hidden.
#include <vector>

#include "arrays/common.h"
#include "frame/information.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// R keeps the range a reference, which is needed to ask for row heights. The # gives the function
// the rights of a macro sheet function, without which Excel refuses such information calls.
constexpr RegistrationRecord record{
    .typeText = "PRA#",
    .helpTopic = 78,
    .french =
        {"TabVisible",
         "TAB.FILTRE",
         "Plage,Volatile",
         "Crée un tableau de valeurs à partir d'une plage en ne retenant que les cellules visibles",
         {"Plage", "Indique si la fonction doit être volatile (par défaut : FAUX). "}},
    .english = {"TabVisible_Eng",
                "ARRAY.FILTER",
                "Range,Volatile",
                "Returns the visible cells of a range (array) - Allows for instance to use "
                "conditional formulas with filtered ranges",
                {"Range of cells", "If TRUE, the function is volatile (by default : FALSE). "}},
};

/// A reference to one cell of the range, counted from 0.
ExcelValue CellOf(const XLOPER& range, std::size_t row, std::size_t column) {
    // INDEX applied to a reference gives a reference back, so the result can be asked for its row
    // height as well as its value. INDEX counts from 1, hence the additions.
    return Answered(Ask(xlfIndex, range, TempCount(row + 1), TempCount(column + 1)));
}

/// A row that is hidden, by hand or by a filter, has no height.
std::vector<std::size_t> VisibleRows(const XLOPER& range, std::size_t rowCount) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < rowCount; ++row) {
        // Height belongs to the whole row, so the first column answers for all of them.
        const ExcelValue firstCell = CellOf(range, row, 0);
        if (NumberOf(Ask(CellInfo::RowHeight, firstCell)) != 0) rows.push_back(row);
    }
    return rows;
}

XLOPER* ReturnVisible(const XLOPER& range) {
    FailIfError(range);
    // Rows are counted within one area, so a multiple selection is refused with #REF!.
    if (!IsReference(range) || AreasOf(range).size() > 1) Fail(xlerrRef);
    const XLREF& area = AreasOf(range).front();
    const std::vector<std::size_t> rows = VisibleRows(range, RowCount(area));
    if (rows.empty()) Fail(xlerrNA);

    ResultArray result(rows.size(), ColumnCount(area), TextOwner::Excel);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t column = 0; column < ColumnCount(area); ++column) {
            // With rows 0 and 2 visible, result row 1 is read from range row 2: i counts the
            // result and rows[i] the source.
            SetExcelValue(result.At(i, column), CopyOf(CellOf(range, rows[i], column)));
        }
    }
    return result.Return();
}

}  // namespace

XLL_EXPORT(XLOPER*) TabVisible(const XLOPER* range, std::int16_t isVolatile) {
    return Guarded([&] {
        // Called for FALSE too, because Excel treats a function registered with both R and # as
        // volatile unless told otherwise.
        SetVolatile(isVolatile != 0);
        return ReturnVisible(*range);
    });
}

XLL_EXPORT(XLOPER*) TabVisible_Eng(const XLOPER* range, std::int16_t isVolatile) {
    return TabVisible(range, isVolatile);
}

void RegisterTabVisible() { TwinRegistration(record); }
