// SUITE / INTVECTOR: a column or a row of evenly spaced integers.
#include "arrays/common.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// The type letter R lets a range arrive as a reference, so that its dimensions can serve as the
// length.
constexpr RegistrationRecord record{
    .typeText = "PRJJJ",
    .helpTopic = 27,
    .french = {"Suite",
               "SUITE",
               "Nombre,Base,Orientation,Facteur",
               "Renvoie une série d'entiers croissants commençant par 0 ou 1",
               {"Nombre d'entiers (ou plage indiquant la dimension de la série)", "Base (0 ou 1)",
                "Orientation : 0 (défaut) = verticale, 1 = horizontale",
                "Nombre à ajouter entre chaque entier de la série (par défaut : 1). "}},
    .english = {"Suite_Eng",
                "INTVECTOR",
                "Number,Base,Orientation,Factor",
                "Returns an increasing series of integers",
                {"Size of the vector (number or range)", "First integer (0 or 1)",
                 "Orientation of the returned array : 0 (default) = vertical, 1 = horizontal",
                 "Number to add between two consecutive numbers of the series (default : 1). "}},
};

/// A length up to this is understood, though no array holds the very last.
constexpr double sheetRows = 65536;

// A fraction is cut off, so 3.7 gives 3. The negated test refuses NaN along with numbers out of
// range.
std::size_t LengthIn(const XLOPER& value) {
    const double number = NumberOf(value);
    if (!(number >= 0 && number <= sheetRows)) Fail(xlerrValue);
    return static_cast<std::size_t>(number);
}

std::size_t LengthOf(const XLREF& area, bool horizontal) {
    return horizontal ? ColumnCount(area) : RowCount(area);
}

/// Excel gives no value for a reference of several areas.
ExcelValue FirstAreaValue(const XLOPER& reference) {
    // An xltypeSRef has a single area and can be converted directly; otherwise a reference to the
    // first area alone is built for CopyOf.
    if (TypeOf(reference) == xltypeSRef) return CopyOf(reference);
    return WithReference(SheetIdOf(reference), AreasOf(reference).front(), CopyOf);
}

// The length comes from the calling range if the argument is omitted, from the value of a number
// or a single cell, and from the extent of a larger range. A1:C5 gives 5 for a column and 3 for a
// row, while A1 holding 12 gives 12.
std::size_t SeriesLength(const XLOPER& number, bool horizontal) {
    if (IsMissing(number)) {
        const ExcelValue caller = AskCaller();
        if (!IsCallingRange(caller)) Fail(xlerrValue);
        return LengthOf(AreasOf(caller).front(), horizontal);
    }
    if (!IsReference(number)) return LengthIn(number);
    const XLREF& area = AreasOf(number).front();
    // A single cell is read rather than measured, as its extent would always give 1.
    if (RowCount(area) == 1 && ColumnCount(area) == 1) return LengthIn(FirstAreaValue(number));
    return LengthOf(area, horizontal);
}

bool IsZeroOrOne(std::int32_t integer) { return integer == 0 || integer == 1; }

}  // namespace

XLL_EXPORT(XLOPER*)
Suite(const XLOPER* number, std::int32_t base, std::int32_t orientation, std::int32_t factor) {
    return Guarded([&] {
        const bool horizontal = orientation != 0;
        // Comes before the checks of the other arguments, so an unusable length gives #VALUE! even
        // if the base is wrong too. An orientation such as 2 counts as horizontal here and is
        // refused right after.
        const std::size_t length = SeriesLength(*number, horizontal);
        if (!IsZeroOrOne(base) || !IsZeroOrOne(orientation)) Fail(xlerrNum);
        // A length of 65536 passes LengthIn but is too long for an array, so it ends here as
        // #NUM!.
        if (length > maxArrayExtent || factor < 0) Fail(xlerrNum);

        ResultArray result = horizontal ? ResultArray(1, length) : ResultArray(length, 1);
        double term = base;  // Exact: the largest term has 47 bits.
        for (XLOPER& cell : result.Cells()) {
            cell = MakeNumber(term);
            // A factor of 0 counts as omitted and means 1. Base 1, factor 3 and length 4 give 1,
            // 4, 7, 10.
            term += factor != 0 ? factor : 1;
        }
        return result.Return();
    });
}

XLL_EXPORT(XLOPER*)
Suite_Eng(const XLOPER* number, std::int32_t base, std::int32_t orientation, std::int32_t factor) {
    return Suite(number, base, orientation, factor);
}

void RegisterSuite() { TwinRegistration(record); }
