// INDIRECT.EXT: the contents of a cell, range or name by its address, in a closed workbook too.
#include <string>

#include "closedwb/closedwb.h"
#include "closedwb/external_reference.h"
#include "closedwb/hidden_excel.h"
#include "frame/environment.h"
#include "frame/information.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// Resolves an address with Excel's own INDIRECT first, and turns to the hidden instance only when
// that gives an error. On that path WithFullPath completes the address, FORMULA.CONVERT rewrites
// it with absolute R1C1 coordinates, and ParseExternalReference must accept it before ReadName or
// ReadCells may use it. Both run inside WithHiddenExcel, which provides the instance that they
// read through. The "#" in the type text gives the function macro sheet rights, which the
// information functions behind CallerFolder need.
constexpr RegistrationRecord record{
    .typeText = "PPPP#",
    .helpTopic = 32,
    .french = {"IndirectExt",
               "INDIRECT.EXT",
               "Adresse,Volatile,Style A1",
               "Renvoie le contenu d'une cellule ou d'une plage indiquée par son adresse (texte). "
               "Contrairement à la fonction standard INDIRECT, cette fonction marche aussi quand "
               "le classeur contenant la cellule est fermé.",
               {"Adresse complète de la plage, incluant le classeur et son chemin d'accès  "
                "(exemple : \"'C:\\Dossier\\[Classeur.xls]Feuil1'!A4\")",
                "Si VRAI ou omis, la fonction est recalculée en permanence. Si FAUX, les valeurs "
                "sont fixes (taper Ctrl-Alt-F9 pour les mettre à jour). ",
                "Si VRAI ou omis, l'adresse est de type A1, si FAUX elle est de type L1C1. "}},
    .english = {"IndirectExt",
                "INDIRECT.EXT",
                "Reference,Volatile,A1-style",
                "Returns the contents of a cell or a range specified by its address (text string). "
                "Unlike the INDIRECT built-in function, INDIRECT.EXT can also return the value of "
                "a cell whose workbook is closed.",
                {"Range reference (address or name), for instance "
                 "\"'C:\\Folder\\[Workbook.xls]Sheet1'!A4\"",
                 "If TRUE or omitted, the function is volatile",
                 "If TRUE or omitted, the address is interpreted as an A1-style reference, if "
                 "FALSE it is interpreted as an R1C1-style reference. "}},
};

constexpr std::size_t shortestAddress = 4;

/// The reference type of FORMULA.CONVERT in which rows and columns are absolute.
constexpr std::int16_t absoluteReference = 1;

constexpr CountedLiteral backslash = "\\";

// A value that is not a boolean is converted by Excel, so 0 counts as false and 1 as true.
bool ArgBoolOrTrue(const XLOPER& value) {
    if (IsMissing(value)) return true;
    return IsBoolean(value) ? BooleanOf(value) : BooleanOf(Coerce(value, xltypeBool));
}

/// Any other answer than a text fails with #VALUE!.
CountedString TextAnswer(const ExcelValue& answer) { return CountedString(TextOf(answer)); }

CountedString CallerFolder() {
    const ExcelValue caller = Ask(xlfCaller);
    // Only a call from a cell has a reference as its caller; without one there is no folder to
    // complete a path with.
    if (!IsReference(caller)) Fail(xlerrValue);
    const CountedString workbook = TextAnswer(Ask(CellInfo::WorkbookName, caller));
    return TextAnswer(Ask(DocumentInfo::Folder, MakeText(workbook)));
}

/// A folder's drive, as "C:", or its network share, as "\\server\share".
CountedString RootOf(const CountedString& folder) {
    if (!folder.view().starts_with('\\')) {
        return TextAnswer(Ask(xlfLeft, TempString(folder), TempNumber(2)));
    }
    // The added backslash lets the second search succeed when the folder is the share itself. For
    // "\\srv\share" the path is "\\srv\share\"; the search from position 3 finds 6, the one from 7
    // finds 12, and the first 11 characters are the root.
    const CountedString path =
        TextAnswer(Ask(xlfConcatenate, TempString(folder), TempString(backslash)));
    const auto backslashFrom = [&](double start) {
        return NumberOf(Ask(xlfFind, TempString(backslash), TempString(path), TempNumber(start)));
    };
    const double afterServer = backslashFrom(3);
    const double afterShare = backslashFrom(afterServer + 1);
    return TextAnswer(Ask(xlfLeft, TempString(path), TempNumber(afterShare - 1)));
}

CountedString WithApostrophesDoubled(std::string_view text) {
    CountedString doubled;
    for (const char character : text) {
        doubled.Append(character);
        if (character == '\'') doubled.Append(character);
    }
    return doubled;
}

/// A path without a drive or a server starts at the calling workbook's folder, or at its root.
CountedString WithFullPath(const CountedString& address) {
    // The length check comes first because path[1] below is the third character of the address.
    if (address.size() < shortestAddress || !address.view().starts_with('\'')) Fail(xlerrValue);
    const std::string_view path = address.view().substr(1);
    if (path[1] == ':' || path.starts_with("\\\\")) return address;

    const bool fromRoot = path.starts_with('\\');
    const CountedString folder = CallerFolder();
    // The folder comes from Excel as plain text, while the rest of the address was typed inside
    // quotes, with its apostrophes already doubled.
    const CountedString start = WithApostrophesDoubled(fromRoot ? RootOf(folder) : folder);
    // Position 2 skips the opening apostrophe, and 3 also the leading backslash, since both are
    // put back below. With the caller in C:\Docs, '\Data\[B.xls]S'!A1 becomes
    // 'C:\Data\[B.xls]S'!A1, and '[B.xls]S'!A1 becomes 'C:\Docs\[B.xls]S'!A1.
    const CountedString rest = TextAnswer(
        Ask(xlfMid, TempString(address), TempNumber(fromRoot ? 3 : 2), TempNumber(maxTextLength)));
    return TextAnswer(Ask(xlfConcatenate, TempString("'"), TempString(start), TempString(backslash),
                          TempString(rest)));
}

/// A cell of the reference's sheet, counted from 0.
std::string CellOnSheet(const ExternalReference& reference, int row, int column) {
    return std::string(reference.qualifier) + RowLetter + std::to_string(row + 1) + ColLetter +
           std::to_string(column + 1);
}

XLOPER* ReadCells(const ExternalReference& reference, const XLREF& area) {
    // For a block, this shows whether the file and the sheet can be read at all.
    const platform::Variant first =
        RunExcel4Macro(CellOnSheet(reference, area.rwFirst, area.colFirst));
    const std::size_t rows = RowCount(area);
    const std::size_t columns = ColumnCount(area);
    // The probe has already fetched the only cell, so no second read is needed.
    if (rows == 1 && columns == 1) return ReturnVariant(first);
    return ReadRangeViaScratch(rows, columns, '=' + std::string(reference.text));
}

/// What ROWS or COLUMNS says of a name.
std::size_t Extent(const std::string& function, const std::string& name) {
    // The "Formula" property takes English function names whatever the language of Excel, so ROWS
    // and COLUMNS work here.
    const double extent =
        ReadCellViaScratch("Formula", '=' + function + '(' + name + ')').As<double>();
    // Written as a negation so that a NaN fails too, and checked before the conversion to an
    // unsigned type.
    if (!(extent >= 1 && extent <= maxArrayExtent)) Fail(xlerrValue);
    return static_cast<std::size_t>(extent);
}

// A name gives no size by itself, so ROWS and COLUMNS measure it before a block is laid out for
// it. A qualifier without brackets names no sheet, so the first probe is left out.
XLOPER* ReadName(const ExternalReference& reference) {
    // This shows whether the file and the sheet can be read at all.
    if (reference.namesSheet) RunExcel4Macro(CellOnSheet(reference, 0, 0));
    const std::string name(reference.text);
    const std::size_t rows = Extent("ROWS", name);
    const std::size_t columns = Extent("COLUMNS", name);
    if (rows == 1 && columns == 1) {
        return ReturnVariant(ReadCellViaScratch("FormulaLocal", '=' + name));
    }
    return ReadRangeViaScratch(rows, columns, '=' + name);
}

XLOPER* ReadClosedWorkbook(const CountedString& address, bool a1) {
    const CountedString full = WithFullPath(address);
    // With a1 true, 'C:\F\[B.xls]S'!B3 becomes 'C:\F\[B.xls]S'!R3C2. The parser accepts no
    // relative coordinates. Its result holds views into this string, which therefore has to last
    // until the read is over.
    const CountedString converted =
        TextAnswer(Ask(xlfFormulaConvert, TempString(full), TempBoolean(a1), TempBoolean(false),
                       TempInteger(absoluteReference)));
    const auto reference = ParseExternalReference(converted, RowLetter, ColLetter);
    if (!reference) Fail(xlerrValue);

    // TEXTREF is not asked about a name: it would measure the calling workbook's namesake.
    if (reference->isName) return WithHiddenExcel([&] { return ReadName(*reference); });
    // Only the coordinates matter here, so TEXTREF gets the tail without the closed workbook: R3C2
    // yields row 2 and column 1, counted from 0.
    const CountedString tail(reference->tail);
    const ExcelValue cells = Ask(xlfTextref, TempString(tail), TempBoolean(false));
    Require(cells, xltypeSRef);
    // WithHiddenExcel may run this a second time in a new instance if the old one goes away
    // midway, so a read has to be repeatable from its start.
    return WithHiddenExcel([&] { return ReadCells(*reference, AreasOf(cells).front()); });
}

}  // namespace

XLL_EXPORT(XLOPER*)
IndirectExt(const XLOPER* address, const XLOPER* volatileFlag, const XLOPER* a1Flag) {
    return Guarded([&] {
        // Set before the address is read, so that a formula whose address fails still has the
        // chosen recalculation mode.
        SetVolatile(ArgBoolOrTrue(*volatileFlag));
        const bool a1 = ArgBoolOrTrue(*a1Flag);
        const CountedString text = TextAnswer(Coerce(*address, xltypeStr));

        ExcelValue open = Ask(xlfIndirect, MakeText(text), MakeBoolean(a1));
        // Checked before the error test, so that a cell still waiting for calculation in an open
        // workbook does not lead to the hidden instance.
        if (open.Uncalculated()) Fail(xlerrValue);
        if (!IsError(open)) return Return(std::move(open));
        return ReadClosedWorkbook(text, a1);
    });
}

void RegisterIndirectExt() { SwitchedRegistration(record); }
