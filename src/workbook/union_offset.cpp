// UNION.DECALER / UNION.OFFSET: OFFSET for a reference of several areas.
#include <limits>

#include "frame/matrix_func.h"
#include "frame/registration.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

// Moves the areas of a reference by the same number of rows and columns, and returns the result as
// a reference. The exported function hands its arguments to a MatrixFunc, with UnionDecalerElement
// as the function that edits a copy area by area; one bound off the sheet fails the call with
// #REF!. In the type text, the first R is the result, the second lets the reference arrive as
// such, PP takes the offsets as values, and the exclamation mark makes the function volatile.
constexpr RegistrationRecord record{
    .typeText = "RRPP!",
    .helpTopic = 80,
    .french = {"UnionDecaler",
               "UNION.DECALER",
               "Référence,Lignes,Colonnes",
               "Renvoie une plage de cellules adjacentes ou non, décalée d'un certain nombre de "
               "lignes et de colonnes",
               {"Référence par rapport à laquelle le décalage doit être opéré. Il peut s'agir "
                "d'une cellule ou d'une plage de cellules adjacentes ou non",
                "Nombre de lignes vers le haut (négatif) ou vers le bas (positif) dont la "
                "référence renvoyée doit être décalée",
                "Nombre de colonnes vers la gauche (négatif) ou vers la droite (positif) dont la "
                "référence renvoyée doit être décalée."}},
    .english = {"UnionDecaler_Eng",
                "UNION.OFFSET",
                "Reference,Rows,Columns",
                "Returns a reference to a range that is a specified number of rows and columns "
                "from an union of cells",
                {"Reference from which you want to base the offset. It can refer to a cell or "
                 "range of adjacent or non-adjacent cells",
                 "Number of rows, up or down (negative or positive), that you want the upper-left "
                 "cell to refer to",
                 "Number of columns, to the left or right (negative or positive), that you want "
                 "the upper-left cell to refer to. "}},
};

/// Moves a row or column number, whose type spans the largest sheet exactly. A fraction counts in
/// the test of the sheet's edges, and is dropped only then.
template <class Bound>
void Shift(Bound& bound, double offset) {
    const double moved = bound + offset;
    // Must come before the cast, since converting a double outside the type's range is undefined.
    // A column number of 255 moved by 0.5 gives 255.5 and fails, while 3 moved by 1.5 gives 4.5
    // and becomes 4.
    const bool onSheet = moved >= 0 && moved <= std::numeric_limits<Bound>::max();
    if (!onSheet) Fail(xlerrRef);
    bound = static_cast<Bound>(moved);
}

int UnionDecalerElement(XLOPER& cell, const XLOPER& reference, const XLOPER& rows,
                        const XLOPER& columns) {
    // The argument is const and belongs to Excel, so the areas are edited in a copy.
    ExcelValue moved = CopyOfReference(reference);
    for (XLREF& area : moved.EditAreas()) {
        // Both ends take the same offset, so an area keeps its size: rows 2 to 4 moved by -1.5
        // give 0.5 and 2.5, hence 0 and 2.
        Shift(area.rwFirst, NumberOf(rows));
        Shift(area.rwLast, NumberOf(rows));
        Shift(area.colFirst, NumberOf(columns));
        Shift(area.colLast, NumberOf(columns));
    }
    // Release gives up ownership, and xlbitXLFree then asks Excel to free the areas once it has
    // read the result.
    cell = moved.Release();
    cell.xltype |= xlbitXLFree;
    return 0;
}

}  // namespace

XLL_EXPORT(XLOPER*)
UnionDecaler(const XLOPER* reference, const XLOPER* rows, const XLOPER* columns) {
    return Guarded([&] {
        MatrixSpace::MatrixFunc engine(UnionDecalerElement, XlResult, 0);
        engine.AddArg(*reference, XlIntRef, /*allowArray=*/false, XlNoDefault);
        engine.AddArg(*rows, XlIntNum, /*allowArray=*/false, XlNum0);
        engine.AddArg(*columns, XlIntNum, /*allowArray=*/false, XlNum0);
        return engine.Compute();
    });
}

XLL_EXPORT(XLOPER*)
UnionDecaler_Eng(const XLOPER* reference, const XLOPER* rows, const XLOPER* columns) {
    return UnionDecaler(reference, rows, columns);
}

void RegisterUnionDecaler() { TwinRegistration(record); }
