// MOYPOND / WEIGHTED.AVERAGE: a weighted average, with or without the empty cells.
#include "calc/calc.h"
#include "calc/finite.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// Divides SUMPRODUCT of the two arguments by the coefficients that count, as AskWeight totals
// them. An empty cell adds nothing to the sum either way, so the third argument changes the
// divisor alone. Values 10, empty and 20 with coefficients 1, 2 and 1 give 30 / 2 = 15, or 30 / 4
// = 7.5 when empty cells count as zero. Each R in the type text lets a range arrive as a
// reference, which SUMIF needs.
constexpr RegistrationRecord record{
    .typeText = "PRRA",
    .helpTopic = 34,
    .french = {"MoyPond",
               "MOYPOND",
               "Valeurs,Coefficients,Valeurs nulles",
               "Renvoie une moyenne pondérée",
               {"Valeurs dont il faut calculer la moyenne (plage de cellules ou tableau)",
                "Coefficients à appliquer à chaque valeur (plage de cellules ou tableau)",
                "Si FAUX ou omis, les cellules vides sont assimilées à des valeurs manquantes et "
                "ignorées dans le calcul, si VRAI elles sont assimilées à des zéro et prises en "
                "compte dans le calcul. "}},
    .english =
        {"MoyPond_Eng",
         "WEIGHTED.AVERAGE",
         "Values,Coefficients,Null values",
         "Returns a weighted average",
         {"Values to average (range of cells or array)", "Coefficients (range of cells or array)",
          "If FALSE or omitted, blank cells in the first range are considered as missing values "
          "and ignored, if TRUE they are considered to be null and taken into account. "}},
};

constexpr CountedLiteral notEmpty = "<>";

/// The total of the coefficients that count. Only a range has empty cells to leave out.
ExcelValue AskWeight(const XLOPER& values, const XLOPER& coefficients, bool emptyIsZero) {
    if (emptyIsZero || IsArray(values)) return Ask(xlfSum, coefficients);
    // SUMIF tests each value against "<>", which an empty cell fails, and adds the coefficients in
    // the matching positions.
    return Ask(xlfSumif, values, TempString(notEmpty), coefficients);
}

}  // namespace

XLL_EXPORT(XLOPER*)
MoyPond(const XLOPER* values, const XLOPER* coefficients, std::int16_t nullValues) {
    return Guarded([&] {
        if (IsMissing(*values) || IsMissing(*coefficients)) Fail(xlerrNA);
        const double sum = CoerceToNumber(Ask(xlfSumproduct, *values, *coefficients));
        const double weight = CoerceToNumber(AskWeight(*values, *coefficients, nullValues != 0));
        // Coefficients such as 1 and -1 total 0 and give #DIV/0! before the division is tried.
        if (weight == 0) Fail(xlerrDiv0);
        return ReturnNumber(Finite(sum / weight));
    });
}

XLL_EXPORT(XLOPER*)
MoyPond_Eng(const XLOPER* values, const XLOPER* coefficients, std::int16_t nullValues) {
    return MoyPond(values, coefficients, nullValues);
}

void RegisterMoyPond() { TwinRegistration(record); }
