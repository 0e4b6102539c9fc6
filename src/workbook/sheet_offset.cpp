// DECALERFEUILLE / SHEETOFFSET: the same cells on another sheet of their workbook.
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

// In the type text, R lets the result and the first argument be references instead of their
// values, each J is a signed 32-bit number, and # grants the macro-sheet rights that the name
// queries need.
constexpr RegistrationRecord record{
    .typeText = "RRJJ#",
    .helpTopic = 72,
    .french = {"DecalerFeuille",
               "DECALERFEUILLE",
               "Référence,Décalage,Départ",
               "Renvoie une plage décalée d'une ou plusieurs feuilles par rapport à une plage de "
               "référence.",
               {"Plage de référence (plage ou adresse sous forme de texte)",
                "Nombre de feuilles du décalage (1 = feuille suivante, 2 = 2ème feuille suivante, "
                "-1 = feuille précédente, etc.)",
                "Feuille de départ du décalage : 0 = feuille de la plage donnée en argument, 1 = "
                "1ère feuille du classeur, -1 = dernière feuille. "}},
    .english =
        {"DecalerFeuille_Eng",
         "SHEETOFFSET",
         "Reference,Sheet offset,Start",
         "Returns a range that is a specified number of sheets from a range.",
         {"Reference from which you want to base the offset",
          "Sheet offset (1 = next sheet, 2 = 2nd next sheet, -1 = previous sheet, and so on.)",
          "Starting sheet : 0 = sheet of the range reference, 1 = first sheet of the workbook, -1 "
          "= last sheet. "}},
};

// The values are those the user types. Their order matters too, as TargetSheetId checks the range
// by comparing with the two ends.
enum class Start : std::int32_t { LastSheet = -1, OwnSheet = 0, FirstSheet = 1 };

// Sheet names come in no sorted order, so MATCH must look for equality.
constexpr std::int16_t exactMatch = 0;

/// Excel's copy of a reference, or of the one that an address names.
ExcelValue ReferenceFrom(const XLOPER& argument) {
    if (IsReference(argument)) return CopyOfReference(argument);
    // An argument that is no reference is read as an address, and one that INDIRECT can't resolve
    // gives #REF!.
    const ExcelValue named = Answered(Ask(xlfIndirect, argument));
    if (IsError(named)) Fail(xlerrRef);
    return CopyOfReference(named);
}

/// The place of a reference's sheet in the list of names, from 1.
double PositionOf(const XLOPER& reference, const XLOPER& list) {
    const ExcelValue sheet = SheetNameOf(reference);
    // A sheet named "Q~1" is sought as "Q~~1".
    CountedString pattern;
    for (const char character : TextOf(sheet)) {
        // MATCH reads "~" as an escape. No name holds the wildcards themselves.
        if (character == '~') pattern.Append('~');
        pattern.Append(character);
    }
    return NumberOf(Ask(xlfMatch, TempString(pattern), list, TempInteger(exactMatch)));
}

// With five sheets and a reference on the third, an offset of -1 gives 3 - 1 = 2, hence names[1].
// Counted from the last sheet, it gives 5 - 1 = 4.
std::uint32_t TargetSheetId(const XLOPER& reference, std::int32_t offset, Start start) {
    if (start < Start::LastSheet || start > Start::FirstSheet) Fail(xlerrNum);
    const ExcelValue book = WorkbookNameOf(reference);
    const double count = NumberOf(Ask(WorkbookInfo::SheetCount, book));
    const ExcelValue list = Ask(WorkbookInfo::SheetNames, book);
    const std::span<const XLOPER> names = ElementsOf(list);
    // The limit on `target` comes from the count, but the index goes into the names. Only when
    // both agree does the check below keep the index in bounds.
    if (count != static_cast<double>(names.size())) Fail(xlerrValue);

    const double base = start == Start::OwnSheet     ? PositionOf(reference, list)
                        : start == Start::FirstSheet ? 1
                                                     : count;
    // The sum is made in double, so a huge offset can't overflow and simply fails the range check.
    const double target = base + offset;
    if (target < 1 || target > count) Fail(xlerrNum);
    const ExcelValue sheet = Ask(xlSheetId, names[static_cast<std::size_t>(target) - 1]);
    if (IsError(sheet)) Fail(xlerrRef);
    return SheetIdOf(sheet);
}

}  // namespace

XLL_EXPORT(XLOPER*)
DecalerFeuille(const XLOPER* reference, std::int32_t offset, std::int32_t start) {
    return Guarded([&] {
        // Moving or inserting a sheet changes the result without changing an argument, so Excel
        // would not otherwise know to recalculate.
        SetVolatile(true);
        ExcelValue moved = ReferenceFrom(*reference);
        // The target is worked out while `moved` still lies on its own sheet, from which the
        // offset may count. Afterwards only the sheet id changes; the areas stay.
        moved.SetSheetId(TargetSheetId(moved, offset, static_cast<Start>(start)));
        return Return(std::move(moved));
    });
}

XLL_EXPORT(XLOPER*)
DecalerFeuille_Eng(const XLOPER* reference, std::int32_t offset, std::int32_t start) {
    return DecalerFeuille(reference, offset, start);
}

void RegisterDecalerFeuille() { TwinRegistration(record); }
