// RAPPEL / RECALL: what the calling cell held before this calculation.
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PA#",
    .helpTopic = 22,
    .french = {"Rappel",
               "RAPPEL",
               "Statique",
               "Renvoie le contenu de la cellule appelante, avant recalcul",
               {"Si VRAI, cette fonction est statique (non volatile) - par défaut : FAUX. "}},
    .english =
        {"Rappel_Eng",
         "RECALL",
         "Static",
         "Returns the former contents of the caller (its contents before the last calculation)",
         {"If TRUE, the function is static (non-volatile) - default : FALSE. "}},
};

}  // namespace

XLL_EXPORT(XLOPER*) Rappel(std::int16_t isStatic) {
    return Guarded([&] {
        SetVolatile(isStatic == 0);
        const ExcelValue caller = CallingCell(xlerrValue);
        // With macro-sheet rights, a cell that is not calculated yet reads as its former value.
        return Return(Ask(xlCoerce, caller));
    });
}

XLL_EXPORT(XLOPER*) Rappel_Eng(std::int16_t isStatic) { return Rappel(isStatic); }

void RegisterRappel() { TwinRegistration(record); }
