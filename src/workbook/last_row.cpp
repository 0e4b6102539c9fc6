// DERCELL / LASTROW: the last used row of whole columns.
#include "frame/environment.h"
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

// Both the argument and the result are references: for C:F with the last entry in row 20, the
// result is C20:F20.
constexpr RegistrationRecord record{
    .typeText = "RR",
    .helpTopic = 20,
    .french = {"Dercell",
               "DERCELL",
               "Plage",
               "Renvoie la dernière cellule ou ligne non vide d'une ou plusieurs colonnes.",
               {"Plage de recherche : colonne(s) entière(s) du type A:A ou C:F. "}},
    .english = {"Dercell_Eng",
                "LASTROW",
                "Range",
                "Returns the last non empty row of a range (as a reference).",
                {"Range : entire column(s), like A:A or C:F. "}},
};

/// Excel 97 raised a sheet's rows from 16384 to 65536.
std::uint16_t LastSheetRow() { return ExcelVersion >= 8 ? 65535 : 16383; }

/// Finds by bisection the last row for which `areBlank(first, last)` is false; #REF! if none.
template <class BlankTest>
std::uint16_t LastUsedRow(std::uint16_t lastRow, BlankTest areBlank) {
    // Settles a used bottom row at once; the bisection relies on `high` being blank from the
    // start.
    if (!areBlank(lastRow, lastRow)) return lastRow;
    std::uint16_t low = 0;
    std::uint16_t high = lastRow;  // Blank from here down.
    // The last used row, if there is one, stays at or after `low` and before `high`. With row 5
    // the last used one of rows 0 to 16, the middles 8, 4, 6 and 5 narrow the range to low 5 and
    // high 6.
    while (high - low > 1) {
        const auto middle = static_cast<std::uint16_t>(low + (high - low) / 2);
        (areBlank(middle, high) ? high : low) = middle;
    }
    // Row 0 has not been tested by the loop, so a `low` of 0 can mean a used first row or no used
    // row at all.
    if (low == 0 && areBlank(0, 0)) Fail(xlerrRef);
    return low;
}

ExcelValue LastUsedCells(const XLOPER& range) {
    if (!IsReference(range)) Fail(xlerrRef);
    // The search rewrites the rows of the reference, so it works on a copy and leaves Excel's
    // argument alone.
    ExcelValue cells = CopyOfReference(range);
    XLREF& area = cells.EditAreas().front();
    if (AreasOf(cells).size() > 1 || area.rwFirst != 0 || area.rwLast != LastSheetRow()) {
        Fail(xlerrRef);
    }

    const std::uint16_t row =
        LastUsedRow(area.rwLast, [&](std::uint16_t first, std::uint16_t last) {
            // `area` lies inside `cells`, so these two lines set what COUNTBLANK looks at.
            area.rwFirst = first;
            area.rwLast = last;
            const auto cellCount = static_cast<double>(RowCount(area) * ColumnCount(area));
            // COUNTBLANK also counts cells whose formula gives an empty text, so rows with nothing
            // else are taken as blank.
            return NumberOf(Ask(xlfCountblank, cells)) == cellCount;
        });
    // Until here the area still holds the rows of the last probe.
    area.rwFirst = area.rwLast = row;
    return cells;
}

}  // namespace

XLL_EXPORT(XLOPER*) Dercell(const XLOPER* range) {
    return Guarded([&] { return Return(LastUsedCells(*range)); });
}

XLL_EXPORT(XLOPER*) Dercell_Eng(const XLOPER* range) { return Dercell(range); }

void RegisterDercell() { TwinRegistration(record); }
