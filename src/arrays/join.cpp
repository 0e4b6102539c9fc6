// TAB.JOINDRE / ARRAY.JOIN: ranges, arrays and single values stacked in one column.
#include <vector>

#include "arrays/common.h"
#include "frame/argument_list.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// The type letter R passes references on as they are, so that their areas can be measured before
// their values are read.
constexpr RegistrationRecord record{
    .typeText = "PRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    .helpTopic = 77,
    .french = {"TabUnir",
               "TAB.JOINDRE",
               "Elément 1,...",
               "Crée un tableau vertical d'une seule colonne à partir d'éléments divers (plages, "
               "nombres, textes...)",
               {"Elément 1 à Elément 29 représentent les éléments à joindre. "}},
    .english = {"TabUnir_Eng",
                "ARRAY.JOIN",
                "Item 1,...",
                "Joins various items (ranges, numbers, strings...) in a vertical array and returns "
                "this array",
                {"Item 1 to 29 are the items to join. "}},
};

/// Copies made by Excel, since the values of a range are released as soon as they are read.
using Column = std::vector<ExcelValue>;

// The subtraction cannot fall below zero: TabUnirAppend, which alone fills the column, checks the
// room before it adds anything.
void RequireRoom(const Column& column, std::size_t count) {
    if (count > maxArrayExtent - column.size()) Fail(xlerrValue);
}

void TabUnirAppend(Column& column, std::span<const XLOPER> elements) {
    RequireRoom(column, elements.size());
    for (const XLOPER& element : elements) column.push_back(CopyOf(element));
}

void AppendArea(Column& column, const XLOPER& reference) {
    // Before Excel converts it: no array holds the 65536 rows of a whole column.
    const XLREF& area = AreasOf(reference).front();
    RequireRoom(column, RowCount(area) * ColumnCount(area));
    const ExcelValue values = Coerce(reference, xltypeMulti);
    TabUnirAppend(column, ElementsOf(values));
}

// Stacks the items in the order of the arguments, each array row by row: a range of 2 by 2 cells
// followed by the number 5 gives five rows. Omitted arguments leave no gap.
XLOPER* ReturnJoined(std::initializer_list<Argument> items) {
    Column column;
    for (const Argument item : items) {
        if (IsReference(*item)) {
            // AppendArea looks only at the first area of what it gets, so a reference of several
            // areas is taken apart here.
            ForEachArea(*item, [&](const XLOPER& area) { AppendArea(column, area); });
        } else if (!IsMissing(*item)) {
            TabUnirAppend(column, ViewAsArray(*item).elements);
        }
    }
    // Reached with an empty column when no argument was given.
    if (column.empty()) Fail(xlerrNA);

    // The column holds copies made by Excel, so the result is told that its texts belong to Excel.
    ResultArray result(column.size(), 1, TextOwner::Excel);
    for (std::size_t row = 0; row < column.size(); ++row) {
        SetExcelValue(result.At(row, 0), std::move(column[row]));
    }
    return result.Return();
}

}  // namespace

XLL_EXPORT(XLOPER*) TabUnir(PARAMETERS_29) {
    return Guarded([&] { return ReturnJoined({ARGUMENTS_29}); });
}

XLL_EXPORT(XLOPER*) TabUnir_Eng(PARAMETERS_29) { return TabUnir(ARGUMENTS_29); }

void RegisterTabUnir() { TwinRegistration(record); }
