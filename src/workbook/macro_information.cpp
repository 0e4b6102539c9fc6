// XLM.LIRE.CELLULE, .CLASSEUR, .DOCUMENT and .ENV / XLM.GET.CELL, .WORKBOOK, .DOCUMENT and
// .WORKSPACE: the information functions of macro sheets, for worksheets.
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"
#include "workbook/workbook.h"

namespace {

// The range is an R, to arrive as a reference. The volatile flag is a P and not an A, because A
// would turn an omitted argument into FALSE, while here omission means TRUE.
constexpr RegistrationRecord cellRecord{
    .typeText = "PJRP#",
    .helpTopic = 73,
    .french =
        {"GetCell",
         "XLM.LIRE.CELLULE",
         "Information,Référence,Volatile",
         "Renvoie des informations sur la mise en forme, la position ou le contenu d'une cellule",
         {"Nombre spécifiant le type d'informations que vous voulez obtenir  (voir le fichier "
          "d'aide)",
          "Cellule ou une plage de cellules pour laquelle vous voulez obtenir les informations - "
          "Si omis, cellule appelant la fonction",
          "Si VRAI ou omis, la fonctions est volatile. "}},
    .english = {"GetCell",
                "XLM.GET.CELL",
                "Information,Reference,Volatile",
                "Returns information about the formatting, location, or contents of a cell.",
                {"Type of cell information (number between 1 and 66 - See the help file)",
                 "Range of cells from which you want information - If omitted, it is the cell "
                 "containing the function",
                 "If TRUE or omitted, the function is volatile. "}},
};

// The function takes no workbook argument: GetWorkbook finds the book from the calling cell. The
// "#" gives the right to call macro-sheet information functions, as in the other three records.
constexpr RegistrationRecord workbookRecord{
    .typeText = "PJ#",
    .helpTopic = 74,
    .french = {"GetWorkbook",
               "XLM.LIRE.CLASSEUR",
               "Information",
               "Renvoie des informations sur le classeur courant",
               {"Nombre spécifiant le type d'informations que vous voulez obtenir sur le classeur "
                "(voir le fichier d'aide). "}},
    .english = {"GetWorkbook",
                "XLM.GET.WORKBOOK",
                "Information",
                "Returns information about the current workbook",
                {"Type of workbook information (number between 1 and 38 - See the help file). "}},
};

// The sheet is a P, so a cell containing the name serves as well as the name itself, and an
// omitted argument can be told apart from a text.
constexpr RegistrationRecord documentRecord{
    .typeText = "PJP#",
    .helpTopic = 75,
    .french = {"GetDocument",
               "XLM.LIRE.DOCUMENT",
               "Information,Feuille",
               "Renvoie des informations sur une feuille ou le classeur courant",
               {"Nombre spécifiant le type d'informations que vous voulez obtenir  (voir le "
                "fichier d'aide)",
                "Nom de la feuille (si omis, feuille de la cellule appelante). "}},
    .english = {"GetDocument",
                "XLM.GET.DOCUMENT",
                "Information,Sheet name",
                "Returns information about a sheet or the current workbook",
                {"Type of information (number)  - See the help file",
                 "Name of the sheet. If omitted, it is the current sheet. "}},
};

constexpr RegistrationRecord workspaceRecord{
    .typeText = "PJ#",
    .helpTopic = 76,
    .french = {"GetWorkspace",
               "XLM.LIRE.ENV",
               "Information",
               "Renvoie des informations sur l'environnement",
               {"Nombre spécifiant le type d'informations que vous voulez obtenir  (voir le "
                "fichier d'aide). "}},
    .english =
        {"GetWorkspace",
         "XLM.GET.WORKSPACE",
         "Information",
         "Returns information about the workspace",
         {"Number specifying the type of workspace information you want (see the help file). "}},
};

// GetCell tests its number against this limit, which the English help text repeats. The other
// three functions pass their number to Excel unchecked.
constexpr std::int32_t lastCellInformation = 66;

/// Outside a cell formula, fails with the error value that Excel gives as the caller.
ExcelValue Caller() {
    ExcelValue caller = Ask(xlfCaller);
    FailIfError(caller);
    return caller;
}

// AskEachCell addresses cells through INDEX by row and column alone, which reaches only the first
// area of a reference, so a reference to several areas has to be turned away beforehand.
bool IsOneArea(const XLOPER& range) {
    // An SRef holds one area by its nature, while a Ref can hold several and has to be counted.
    // Whatever is no reference gives false.
    if (TypeOf(range) != xltypeRef) return TypeOf(range) == xltypeSRef;
    const ExcelValue areas = Answered(Ask(xlfAreas, range));
    return IsNumber(areas) && NumberOf(areas) <= 1;
}

/// The answer of ROWS or COLUMNS, if an array can have that many.
std::size_t Extent(XlFunction measure, const XLOPER& range) {
    const double extent = NumberOf(Ask(measure, range));
    // Tested as a double, before the conversion: a size that no array can have fails with #VALUE!
    // instead of being converted.
    if (extent < 1 || extent > maxArrayExtent) Fail(xlerrValue);
    return static_cast<std::size_t>(extent);
}

// GET.CELL describes a single cell, so a larger range is taken apart. A range of 10 rows and 3
// columns takes 30 pairs of calls, one INDEX and one GET.CELL for each cell.
XLOPER* AskEachCell(std::int32_t information, const XLOPER& range) {
    const auto askCell = [&](std::size_t row, std::size_t column) {
        // INDEX counts from 1 and the loops from 0: for B2:D4, row 0 and column 2 ask for D2.
        const ExcelValue cell = Ask(xlfIndex, range, TempCount(row + 1), TempCount(column + 1));
        // GET.CELL needs the cell itself, so an INDEX answer that is a plain value or an error
        // cannot be used.
        if (!IsReference(cell)) Fail(xlerrValue);
        return Ask(xlfGetCell, TempNumber(information), cell);
    };
    const std::size_t rows = Extent(xlfRows, range);
    const std::size_t columns = Extent(xlfColumns, range);
    // A single cell gives a plain value rather than an array of one element.
    if (rows == 1 && columns == 1) return Return(askCell(0, 0));

    // The elements receive answers that come from Excel, texts included, so the array is created
    // with Excel as the owner of its texts.
    ResultArray answers(rows, columns, TextOwner::Excel);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            SetExcelValue(answers.At(row, column), Answered(askCell(row, column)));
        }
    }
    return answers.Return();
}

// Without an argument the name is that of the caller's sheet, so the answer does not depend on
// which sheet is active. The temporary from Caller lives until the whole expression is done.
CountedString SheetNameFrom(const XLOPER& argument) {
    return IsMissing(argument) ? CoerceToText(SheetNameOf(Caller())) : CoerceToText(argument);
}

}  // namespace

XLL_EXPORT(XLOPER*)
GetCell(std::int32_t information, const XLOPER* range, const XLOPER* isVolatile) {
    return Guarded([&] {
        if (information < 1 || information > lastCellInformation) Fail(xlerrValue);
        // A missing flag is settled by the first test and never reaches the coercion.
        SetVolatile(IsMissing(*isVolatile) || CoerceToBoolean(*isVolatile));
        // In an array formula the caller is the whole range of that formula, so each of its cells
        // gets its own answer.
        if (IsMissing(*range)) return AskEachCell(information, Caller());
        // Arguments that are no reference end here as well, with #REF!, because IsOneArea is false
        // for them.
        if (!IsOneArea(*range)) Fail(xlerrRef);
        return AskEachCell(information, *range);
    });
}

XLL_EXPORT(XLOPER*) GetWorkbook(std::int32_t information) {
    return Guarded([&] {
        // Without a name, GET.WORKBOOK would describe the active workbook, which during a
        // recalculation need not be the one with the formula.
        const ExcelValue book = WorkbookNameOf(CallingCell(xlerrRef));
        return Return(Ask(xlfGetWorkbook, TempNumber(information), book));
    });
}

XLL_EXPORT(XLOPER*) GetDocument(std::int32_t information, const XLOPER* sheet) {
    return Guarded([&] {
        // Kept in a local variable so that the text outlives the call to which TempString passes
        // it.
        const CountedString name = SheetNameFrom(*sheet);
        return Return(Ask(xlfGetDocument, TempNumber(information), TempString(name)));
    });
}

XLL_EXPORT(XLOPER*) GetWorkspace(std::int32_t information) {
    // The workspace is the same for all callers, so no calling cell is looked up.
    return Guarded([&] { return Return(Ask(xlfGetWorkspace, TempNumber(information))); });
}

void RegisterGetCell() { TwinRegistration(cellRecord); }

void RegisterGetWorkbook() { SwitchedRegistration(workbookRecord); }

void RegisterGetDocument() { SwitchedRegistration(documentRecord); }

void RegisterGetWorkspace() { SwitchedRegistration(workspaceRecord); }
