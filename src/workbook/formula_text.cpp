// TEXTEFORMULE / FORMULATEXT: the formula of a cell, as a text.
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

// R hands over the cell as a reference instead of its value, A passes a logical as a 16-bit
// integer, and "#" grants the macro-sheet rights that reading a formula needs.
constexpr RegistrationRecord record{
    .typeText = "PRJAAA#",
    .helpTopic = 24,
    .french = {"TexteFormule",
               "TEXTEFORMULE",
               "Cellule,Style,Traduction,Volatile,Matricielle",
               "Renvoie la formule contenue par une cellule",
               {"Cellule",
                "Style de référence : 0 (default) = correspondant à la configuration actuelle, 1 = "
                "style A1, 2 = style L1C1",
                "FAUX (par défaut) = formule non traduite, VRAI = formule traduite en Anglais",
                "Si VRAI, la fonction est volatile (par défaut : FAUX)",
                "Si VRAI, les formules matricielles sont entourées d'accolades\n"
                "(par défaut : FAUX). "}},
    .english = {"TexteFormule_Eng",
                "FORMULATEXT",
                "Cell,Style,Translated,Volatile,Array",
                "Returns the formula of a cell",
                {"Cell reference",
                 "Style of the formula : 0 (default) = depending on the workspace setting, 1 = A1 "
                 "style, 2 = R1C1 style",
                 "FALSE (default) = not translated, TRUE = formula in English",
                 "If TRUE, the function is volatile (default : FALSE) ",
                 "If TRUE, array formulae are enclosed in {} (default : FALSE). "}},
};

// The values are the numbers typed in the worksheet; an omitted argument arrives as 0 and so
// selects Workspace.
enum class Style : std::int32_t { Workspace = 0, A1 = 1, R1C1 = 2 };

ExcelValue FormulaOf(const XLOPER& cell, Style style, FormulaLanguage language) {
    // Tested first, because a missing argument is no reference either and would otherwise give
    // #REF! instead of #N/A.
    if (IsMissing(cell)) Fail(xlerrNA);
    if (!IsReference(cell)) Fail(xlerrRef);
    switch (style) {
        case Style::Workspace: return FormulaInWorkspaceStyle(cell, language);
        case Style::A1: return FormulaInA1(cell, language, References::Unchanged);
        case Style::R1C1: return FormulaInR1C1(cell, language);
        // The style is cast from the user's number without a check, so this is where a value such
        // as 3 ends, with #NUM!.
        default: Fail(xlerrNum);
    }
}

}  // namespace

XLL_EXPORT(XLOPER*)
TexteFormule(const XLOPER* cell, std::int32_t style, std::int16_t translated,
             std::int16_t isVolatile, std::int16_t withBraces) {
    return Guarded([&] {
        // Called for FALSE too: a function with a reference argument and "#" is volatile by
        // default.
        SetVolatile(isVolatile != 0);
        const auto language = translated != 0 ? FormulaLanguage::English : FormulaLanguage::Local;
        ExcelValue formula = FormulaOf(*cell, static_cast<Style>(style), language);
        // Comes before the braces, which are meant for the text of a formula and not for an error
        // value.
        FailIfError(formula);
        // Excel is asked about the array formula only if braces are wanted. A cell of an array
        // formula then gives "{=A1:A3*2}" instead of "=A1:A3*2", while other cells keep their text
        // unchanged.
        if (withBraces != 0 && BooleanOf(Ask(CellInfo::InArrayFormula, *cell))) {
            // The old formula is an argument of the call whose answer replaces it; it is
            // overwritten only after Excel has returned.
            formula = Ask(xlfConcatenate, TempString("{"), formula, TempString("}"));
        }
        return Return(std::move(formula));
    });
}

XLL_EXPORT(XLOPER*)
TexteFormule_Eng(const XLOPER* cell, std::int32_t style, std::int16_t translated,
                 std::int16_t isVolatile, std::int16_t withBraces) {
    return TexteFormule(cell, style, translated, isVolatile, withBraces);
}

void RegisterTexteFormule() { TwinRegistration(record); }
