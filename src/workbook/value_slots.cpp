// DVAR / SETV and LVAR / GETV: values that a cell keeps from one calculation to the next.
#include <array>
#include <optional>

#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

constexpr RegistrationRecord defvarRecord{
    .typeText = "RRJ",
    .helpTopic = 31,
    .french = {"Defvar",
               "DVAR",
               "Valeur,Numéro",
               "Sauvegarde une valeur dans une variable statique",
               {"Valeur (ou référence de plage)",
                "Numéro de la variable (0 à 9) - par défaut : 0. "}},
    .english = {"Defvar_Eng",
                "SETV",
                "Value,Index",
                "Stores a value in a static variable",
                {"Value (or range reference)", "Index of the variable (0 to 9) - default : 0. "}},
};

constexpr RegistrationRecord lirevarRecord{
    .typeText = "RJ",
    .helpTopic = 31,
    .french = {"Lirevar",
               "LVAR",
               "Numéro",
               "Renvoie le contenu d'une variable statique défini par DEFVAR",
               {"Numéro de la variable (0 à 9) - par défaut : 0. "}},
    .english = {"Lirevar_Eng",
                "GETV",
                "Index",
                "Returns the value stored by SETVAR in a static variable",
                {"Index of the variable (0 to 9) - default : 0. "}},
};

constexpr std::size_t slotCount = 10;
constexpr std::size_t maxStoredElements = 500;

/// Has no destructor: Excel must not be called while the DLL is being unloaded.
struct Slot {
    std::optional<XLOPER> value;  ///< Excel's own copy, if it holds memory.
    std::optional<XLREF> caller;  ///< The cells that may read it, on whichever sheet.

    void Unset() {
        if (value) FreeExcelValue(*value);
        value.reset();
    }
};

std::array<Slot, slotCount> DefvarSlots;

Slot& SlotAt(std::int32_t index) {
    if (index < 0 || std::cmp_greater_equal(index, slotCount)) Fail(xlerrValue);
    return DefvarSlots[index];
}

bool HoldsMemory(const XLOPER& value) {
    return IsText(value) || IsArray(value) || TypeOf(value) == xltypeRef;
}

XLREF CallingArea() {
    const ExcelValue caller = CallingCell(xlerrValue);
    return AreasOf(caller).front();
}

void Store(Slot& slot, const XLOPER& value) {
    if (slot.value && HoldsMemory(*slot.value)) slot.Unset();
    if (IsMissing(value)) Fail(xlerrNA);
    slot.caller.reset();  // So that it matches no cell if the call comes from none.
    slot.caller = CallingArea();
    if (IsArray(value) && ElementsOf(value).size() > maxStoredElements) Fail(xlerrValue);

    // An argument's memory lasts only as long as the call.
    slot.value = HoldsMemory(value) ? Coerce(value, TypeOf(value)).Release() : value;
    Require(*slot.value, TypeOf(value));
}

}  // namespace

XLL_EXPORT(XLOPER*) Defvar(const XLOPER* value, std::int32_t index) {
    return Guarded([&] {
        Store(SlotAt(index), *value);
        return ReturnArgument(*value);
    });
}

XLL_EXPORT(XLOPER*) Lirevar(std::int32_t index) {
    return Guarded([&] {
        const Slot& slot = SlotAt(index);
        const XLREF caller = CallingArea();
        if (slot.caller != caller || !slot.value) Fail(xlerrNA);
        // Excel copies the result before anything can replace the slot's value.
        return ReturnValue(*slot.value);
    });
}

XLL_EXPORT(XLOPER*) Defvar_Eng(const XLOPER* value, std::int32_t index) {
    return Defvar(value, index);
}

XLL_EXPORT(XLOPER*) Lirevar_Eng(std::int32_t index) { return Lirevar(index); }

void RegisterDefvarLirevar() { TwinRegistration({&defvarRecord, &lirevarRecord}); }

void ReleaseValueSlots() {
    for (Slot& slot : DefvarSlots) slot.Unset();
}
