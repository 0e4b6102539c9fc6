// NOMCLASSEUR / FILENAME and NOMFEUILLE / SHEETNAME: the names of the calling workbook and its
// sheets.
#include <array>

#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

// The "!" makes the function volatile: saving the workbook under another name changes no cell that
// Excel could see as a reason to recalculate.
constexpr RegistrationRecord nomClasseurRecord{
    .typeText = "PA!#",
    .helpTopic = 18,
    .french = {"NomClasseur",
               "NOMCLASSEUR",
               "Chemin",
               "Renvoie le nom du classeur courant.",
               {"Si VRAI, inclut le chemin d'accès (par défaut : FAUX). "}},
    .english = {"NomClasseur_Eng",
                "FILENAME",
                "Path",
                "Returns the name of the current workbook.",
                {"If TRUE, includes the path of the workbook (defaut : FALSE). "}},
};

constexpr RegistrationRecord nomFeuilleRecord{
    .typeText = "PIII#!",
    .helpTopic = 17,
    .french = {"NomFeuille",
               "NOMFEUILLE",
               "Index,Format,Type feuille",
               "Renvoie le nom d'une feuille dans le classeur en cours.",
               {"Numéro de la feuille dans le classeur",
                "Format du nom : 0 ou omis = sans le nom du classeur, 1 = avec le nom du classeur "
                "(entre crochets), 2 = avec le chemin d'accès et le nom du classeur",
                "Type de feuille.\n"
                "0 ou omis = tous types, 1 = feuilles de calcul, 2 = feuilles graphiques,\n"
                "3 = feuilles macro, 4 = modules, 5 = feuilles boîtes de dialogue. "}},
    .english = {"NomFeuille_Eng",
                "SHEETNAME",
                "Index,Format,Sheet type",
                "Returns the name of a sheet in the current workbook.",
                {"Index of the sheet (0 or omitted = current sheet)",
                 "Format : 0 or omitted = name of the sheet alone, 1 = workbook + sheet, 2 = path "
                 "+ workbook + sheet",
                 "Sheet type.\n"
                 "0 or omitted = any type, 1 = worksheets, 2 = chart sheets,\n"
                 "3 = Excel 4 macrosheets,4 = VBA modules, 5 = dialog sheets. "}},
};

// SheetName compares with the last enumerator to reject unknown formats, so WithFolder must keep
// the highest value. The unsigned base turns -1 into 65535, which that test catches too.
enum class NameFormat : std::uint16_t { SheetAlone = 0, WithWorkbook = 1, WithFolder = 2 };

constexpr std::uint16_t anyType = 0;

/// Excel's codes for the types 1 to 5: worksheet, chart, macro sheet, module, dialog sheet.
constexpr std::array sheetKindOfType{1, 2, 3, 6, 7};

/// `name` after the workbook's folder, which a workbook never saved does not have.
ExcelValue InFolderOf(const XLOPER& book, const XLOPER& name) {
    // Concatenation gives, for instance, "C:\Data" and "[Book.xls]Sheet1" as
    // "C:\Data\[Book.xls]Sheet1". In the other case T passes the name on as an answer of Excel's
    // own.
    const ExcelValue folder = Answered(Ask(DocumentInfo::Folder, book));
    if (IsError(folder)) return Ask(xlfT, name);
    return Ask(xlfConcatenate, folder, TempString("\\"), name);
}

/// The place among all the sheets of the `index`-th one of a type, both counted from 1.
std::size_t PositionOf(std::span<const XLOPER> sheets, std::uint16_t index, std::uint16_t type) {
    // Expects an index of at least 1, which SheetName sees to. Testing the type here keeps the
    // subscript below within the table.
    if (index > sheets.size() || type > sheetKindOfType.size()) Fail(xlerrValue);
    if (type == anyType) return index;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const double kind = NumberOf(Ask(DocumentInfo::SheetKind, sheets[i]));
        // The index is counted down only on sheets of the wanted kind. For a worksheet, a chart
        // and a worksheet, index 2 and type 1, it falls to 1 at the first sheet, stays at the
        // second and reaches 0 at the third, so the result is 3.
        if (kind == sheetKindOfType[type - 1] && --index == 0) return i + 1;
    }
    // Reached when the workbook has fewer sheets of the type than the index asks for.
    Fail(xlerrValue);
}

ExcelValue NthSheet(const XLOPER& book, std::uint16_t index, std::uint16_t type) {
    const ExcelValue list = Ask(WorkbookInfo::SheetNames, book);
    const std::size_t position = PositionOf(ElementsOf(list), index, type);
    // The list is a single row, so one number is enough for INDEX to pick the sheet.
    return Ask(xlfIndex, list, TempCount(position));
}

// Finds the sheet's full text with its workbook first, then shortens or extends it to the format.
// With index 0 the sheet is the caller's own and the type is not looked at.
ExcelValue SheetName(std::uint16_t index, NameFormat format, std::uint16_t type) {
    if (format > NameFormat::WithFolder) Fail(xlerrValue);
    const ExcelValue caller = CallingCell(xlerrValue);
    // The workbook's name is needed only to list its sheets or to find its folder; otherwise the
    // call to Excel is saved and `book` stays empty.
    const bool needsBook = index > 0 || format == NameFormat::WithFolder;
    const ExcelValue book = needsBook ? WorkbookNameOf(caller) : ExcelValue();
    const ExcelValue sheet = index > 0 ? NthSheet(book, index, type) : SheetNameOf(caller);
    // The length of the name without its workbook tells RIGHT how many characters to keep: 6 for
    // "[Book1.xls]Feuil2".
    const std::size_t ownLength = WithoutWorkbook(TextOf(sheet)).size();
    switch (format) {
        case NameFormat::SheetAlone: return Ask(xlfRight, sheet, TempCount(ownLength));
        case NameFormat::WithWorkbook: return Ask(xlfT, sheet);
        // Only WithFolder gets here, as larger values failed at the top.
        default: return InFolderOf(book, sheet);
    }
}

}  // namespace

XLL_EXPORT(XLOPER*) NomClasseur(std::int16_t withPath) {
    return Guarded([&] {
        ExcelValue book = WorkbookNameOf(CallingCell(xlerrValue));
        // The workbook is passed twice: once as the document whose folder is asked for and once as
        // the name to put after it.
        return Return(withPath != 0 ? InFolderOf(book, book) : std::move(book));
    });
}

XLL_EXPORT(XLOPER*) NomFeuille(std::int16_t index, std::int16_t format, std::int16_t type) {
    // Read as unsigned, a negative number is too large for each of the three.
    return Guarded([&] { return Return(SheetName(index, static_cast<NameFormat>(format), type)); });
}

XLL_EXPORT(XLOPER*) NomClasseur_Eng(std::int16_t withPath) { return NomClasseur(withPath); }

XLL_EXPORT(XLOPER*) NomFeuille_Eng(std::int16_t index, std::int16_t format, std::int16_t type) {
    return NomFeuille(index, format, type);
}

void RegisterNomClasseur() { TwinRegistration(nomClasseurRecord); }

void RegisterNomFeuille() { TwinRegistration(nomFeuilleRecord); }
