// NUMPAGE / PAGENUM: the printed page on which a cell falls.
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PRP#",
    .helpTopic = 38,
    .french = {"PageNum",
               "NUMPAGE",
               "Cellule,Volatile",
               "Renvoie le numéro de page d'une cellule",
               {"Référence de plage", "Si VRAI ou omis, la fonction est volatile. "}},
    .english = {"PageNum_Eng",
                "PAGENUM",
                "Cell reference,Volatile",
                "Returns the page number of a cell",
                {"Cell reference", "If TRUE or omitted, the function is volatile. "}},
};

/// The page order that numbers the pages down the sheet before going across.
constexpr double downFirst = 1;

/// MATCH's type for the last item that is not above the value.
constexpr double lastNotAbove = 1;

/// The pages in one direction.
struct Pages {
    double count = 1;
    double before = 0;  ///< Those that come before the cell's.
};

/// `coordinate` is ROW or COLUMN, and `breaksInfo` lists the rows or columns that begin a page.
Pages PagesAlong(XlFunction coordinate, DocumentInfo breaksInfo, const XLOPER& cell,
                 const XLOPER& sheet) {
    const ExcelValue place = Ask(coordinate, cell);
    if (IsError(place)) Fail(xlerrValue);
    const ExcelValue breaks = Answered(Ask(breaksInfo, sheet));
    if (IsError(breaks)) return {};

    // ROW and COLUMN answer with an array even for one cell, and then so does MATCH.
    const ExcelValue match = Answered(Ask(xlfMatch, place, breaks, TempNumber(lastNotAbove)));
    const XLOPER& breaksPassed = ViewAsArray(match).At(0, 0);
    return {static_cast<double>(ViewAsArray(breaks).columns + 1),
            IsError(breaksPassed) ? 0 : NumberOf(breaksPassed)};
}

double PageOf(const XLOPER& cell) {
    const ExcelValue sheet = SheetNameOf(cell);
    const ExcelValue order = Answered(Ask(DocumentInfo::PageOrder, sheet));
    if (IsError(order)) return 1;  // The sheet has no print settings.

    const Pages down = PagesAlong(xlfRow, DocumentInfo::RowBreaks, cell, sheet);
    const Pages across = PagesAlong(xlfColumn, DocumentInfo::ColumnBreaks, cell, sheet);
    return NumberOf(order) == downFirst ? across.before * down.count + down.before + 1
                                        : down.before * across.count + across.before + 1;
}

ExcelValue FirstRowOrCaller(const XLOPER& reference) {
    if (IsMissing(reference)) return CallingCell(xlerrRef);
    if (!IsReference(reference)) Fail(xlerrRef);
    return Ask(xlfIndex, reference, TempNumber(1));
}

}  // namespace

XLL_EXPORT(XLOPER*) PageNum(const XLOPER* cell, const XLOPER* isVolatile) {
    return Guarded([&] {
        const XLOPER volatility = IsMissing(*isVolatile) ? MakeBoolean(true) : *isVolatile;
        if (IsError(Ask(xlfVolatile, volatility))) Fail(xlerrValue);
        return ReturnNumber(PageOf(FirstRowOrCaller(*cell)));
    });
}

XLL_EXPORT(XLOPER*) PageNum_Eng(const XLOPER* cell, const XLOPER* isVolatile) {
    return PageNum(cell, isVolatile);
}

void RegisterPageNum() { TwinRegistration(record); }
