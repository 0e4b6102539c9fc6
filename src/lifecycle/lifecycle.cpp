// The callbacks through which Excel opens, closes and removes the add-in. Excel chooses their
// order and may repeat them; each always reports success.
#include "arrays/arrays.h"
#include "calc/calc.h"
#include "closedwb/closedwb.h"
#include "frame/constants.h"
#include "frame/environment.h"
#include "frame/registration.h"
#include "frame/result.h"
#include "lifecycle/function_names.h"
#include "platform/system.h"
#include "spell/spell.h"
#include "text/text.h"
#include "workbook/workbook.h"

namespace {

using Step = void (*)();

/// Their order is the order of registration.
// clang-format off
constexpr Step registrationRoutines[] = {
    RegisterVersion,
    RegisterTri,
    RegisterNbDiff,
    RegisterValeursUniques,
    RegisterArrondiMat,
    RegisterProduitMatExt,
    RegisterMminMmax,
    RegisterAleas,
    RegisterMoyenneGeoExt,
    RegisterSTexte,
    RegisterNbmots,
    RegisterMconcat,
    RegisterDuree,
    RegisterNomFeuille,
    RegisterNomClasseur,
    RegisterChbase,
    RegisterDercell,
    RegisterInversematExt,
    RegisterTab3D,
    RegisterRappel,
    RegisterEval,
    RegisterTexteFormule,
    RegisterNbsi3D,
    RegisterSuite,
    RegisterDimPaques,
    RegisterNumSemaine,
    RegisterDetermat,
    RegisterDefvarLirevar,
    RegisterIndirectExt,
    RegisterNbTexte,
    RegisterMoyPond,
    RegisterVarGroupe,
    RegisterTexteInverse,
    RegisterPageNum,
    RegisterAnsi128,
    RegisterRegexStxt,
    RegisterRegComp,
    RegisterRegexNombre,
    RegisterRegexTrouve,
    RegisterRegexNbCar,
    RegisterRegexSubstitue,
    RegisterEstpremier,
    RegisterPremierSuivant,
    RegisterDecalerFeuille,
    RegisterGetCell,
    RegisterGetWorkbook,
    RegisterGetDocument,
    RegisterGetWorkspace,
    RegisterTabUnir,
    RegisterTabVisible,
    RegisterUnionDecaler,
    RegisterHexAndOrSum,
    RegisterHexNotNegFormat,
};
// clang-format on

/// A hidden name that tells workbooks that the add-in is installed.
constexpr CountedLiteral installedName = "XelvarisInst";

/// A step that fails is not reported, and does not stop the others.
void RunSteps(std::span<const Step> steps) noexcept {
    for (const Step step : steps) {
        try {
            step();
        } catch (...) {
            continue;
        }
    }
}

void RunCommandSilently(XlFunction command, const CountedString& argument) {
    Tell(xlcEcho, TempBoolean(false));
    Tell(command, TempString(argument));
    Tell(xlcEcho, TempBoolean(true));
}

void OpenToolbar() {
    if (!ToolbarLoaded) return;
    RunCommandSilently(xlcOpen, CountedString(PathBesideModule(4, "_Toolbar.xlp")));
}

void CloseToolbar() {
    if (ToolbarLoaded) RunCommandSilently(xlcRun, CountedString("CloseXelvarisToolbar"));
}

void RegisterFunctions() { RunSteps(registrationRoutines); }

/// Excel has no dependable way to unregister a name; a hidden one at least leaves the wizard.
void HideFunctions() {
    for (std::size_t i = 0; i < std::size(FrenchFunctionNames); ++i) {
        HiddenRegistration("VERSION", "", FrenchFunctionNames[i]);
        HiddenRegistration("VERSION", "", EnglishFunctionNames[i]);
    }
}

void DefineInstalledName() { Tell(xlfSetName, TempString(installedName), TempBoolean(true)); }

void DeleteInstalledName() { Tell(xlfSetName, TempString(installedName)); }

/// An Excel that crashed has left its hidden instance running. One that the add-in still uses when
/// it is opened again is no leftover.
void EndLeftoverHiddenExcel() {
    if (HoldsHiddenExcel()) return;
    platform::EndProcessOfWindow(hiddenExcelWindowClass, hiddenExcelCaption);
}

constexpr Step openingSteps[] = {
    InitXlConstants,
    ReadModuleName,
    ReadSettings,
    OpenToolbar,
    ReadVbMode,
    RegisterFunctions,
    SeedAleas,
    ReadExcelVersion,
    ReadInternationalSettings,
    DefineInstalledName,
    EndLeftoverHiddenExcel,
};

constexpr Step closingSteps[] = {QuitHiddenExcel, CloseToolbar};

constexpr Step removalSteps[] = {ReadModuleName, HideFunctions, DeleteInstalledName,
                                 ReleaseValueSlots, Reset3DProtocols};

}  // namespace

XLL_EXPORT(int) xlAutoOpen() {
    RunSteps(openingSteps);
    return 1;
}

XLL_EXPORT(int) xlAutoClose() {
    RunSteps(closingSteps);
    return 1;
}

XLL_EXPORT(int) xlAutoRemove() {
    RunSteps(removalSteps);
    return 1;
}

/// The Add-in Manager's request 1 is for the long name; there is no other.
XLL_EXPORT(XLOPER*) xlAddInManagerInfo(const XLOPER* action) {
    static constexpr CountedLiteral frenchName = "Xelvaris (fonctions complémentaires)";
    static constexpr CountedLiteral englishName = "Xelvaris (add-in functions)";
    return Guarded([&] {
        if (NumberOf(Coerce(*action, xltypeInt)) != 1) Fail(xlerrValue);
        return ReturnValue(MakeText(EnglishMode ? englishName : frenchName));
    });
}
