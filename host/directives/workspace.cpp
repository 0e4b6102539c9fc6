// Directives that set up Excel and its workbooks, and calculate.
#include "host/statements.h"
#include "host/text.h"

namespace host {
namespace {

Output Version(Excel& excel, std::string_view rest) {
    excel.version = ReadInteger(rest);
    return {};
}

Output Install(Excel& excel, std::string_view rest) {
    // Only a pointer to one of two shared constants changes, so conversions that read the
    // installation through Excel follow from the next statement on.
    excel.installation = ReadChoice<const Installation*>(
        rest, {{"english", &englishInstallation}, {"french", &frenchInstallation}});
    return {};
}

Output Style(Excel& excel, std::string_view rest) {
    excel.r1c1 = ReadChoice<bool>(rest, {{"a1", false}, {"r1c1", true}});
    return {};
}

Output UserLanguage(Excel& excel, std::string_view rest) {
    // The identifier is 16 bits wide, so higher bits of the number are dropped.
    excel.addin.Library().SetUserLanguage(static_cast<std::uint16_t>(ReadInteger(rest)));
    return {};
}

// Creates the workbook if none has this name, so one directive serves both to add and to switch.
Output ActivateWorkbook(Excel& excel, std::string_view name) {
    Workbook* book = excel.FindWorkbook(name);
    if (book == nullptr) {
        book = &excel.workbooks.emplace_back(Workbook{std::string(name)});
        // The new workbook needs a sheet before its first one can become active below.
        excel.AddSheet(*book, "Sheet1");
    }
    // Returning to a workbook activates its first sheet, not the one that was active there before.
    excel.activeSheet = &book->sheets.front();
    return {};
}

Output SaveIn(Excel& excel, std::string_view folder) {
    // Written without a backslash at the end, since the search for closed workbooks adds one
    // between folder and name. An empty folder means that the workbook was never saved.
    excel.activeSheet->book->folder = folder;
    return {};
}

Output AddSheet(Excel& excel, std::string_view rest) {
    // Takes the kind off the front of rest; the remainder is the sheet's name, which may contain
    // spaces.
    const auto kind = ReadChoice<SheetKind>(TakeWord(rest), {{"worksheet", SheetKind::Worksheet},
                                                             {"chart", SheetKind::Chart},
                                                             {"macro", SheetKind::Macro},
                                                             {"module", SheetKind::Module},
                                                             {"dialog", SheetKind::Dialog}});
    excel.AddSheet(*excel.activeSheet->book, std::string(rest), kind);
    return {};
}

Output Activate(Excel& excel, std::string_view name) {
    Sheet* const sheet = excel.FindSheet(name);
    // Checked before the assignment, so a wrong name leaves the former sheet active.
    if (sheet == nullptr) throw std::runtime_error("no such sheet");
    excel.activeSheet = sheet;
    return {};
}

Output DefineName(Excel& excel, std::string_view rest) {
    // Names are looked up in upper case, so they must be stored that way. A name for one sheet is
    // written with it: Sheet1!Rate becomes SHEET1!RATE.
    const std::string name = Upper(TakeWord(rest));
    // Defining a name again replaces its value.
    excel.activeSheet->book->names[name] = ReadValue(excel, rest);
    return {};
}

Output Hide(Excel& excel, std::string_view rest) {
    const Reference range = ReadRange(excel, rest);
    for (const Area& area : range.areas) {
        // Rows count from zero and the last one is included, so A2:A4 hides rows 1 to 3 of the
        // set. The columns play no part.
        for (int row = area.first.row; row <= area.last.row; ++row) {
            range.sheet->hiddenRows.insert(row);
        }
    }
    return {};
}

Output Calculate(Excel& excel, std::string_view rest) {
    excel.Recalculate(ReadChoice<bool>(rest, {{"", false}, {"all", true}}));
    return {};
}

Output IsVolatile(Excel& excel, std::string_view rest) {
    const Reference cell = ReadRange(excel, rest);
    excel.ScalarOf(cell);  // Only a calculation tells.
    // Of a larger range, the formula of the top left cell is the one examined.
    const Formula* const formula = cell.sheet->FormulaAt(cell.OnlyArea().first);
    if (formula == nullptr) throw std::runtime_error("the cell has no formula");
    return FormatConstant(formula->isVolatile);
}

// Evaluates a formula without entering it in a cell. The add-in is opened first, so that the
// formula can use its functions.
Output RunAsMacro(Excel& excel, std::string_view formula) {
    excel.addin.OpenOnce();
    return FormatConstant(excel.EvaluateFully(ReadTokens(excel, formula)));
}

// Only "volatile" and "macro" print something; the other directives return no output, so their
// lines in a case have no arrow.
const Directives directives{
    {"version", Version},
    {"installation", Install},
    {"style", Style},
    {"user-language", UserLanguage},
    {"workbook", ActivateWorkbook},
    {"saved-in", SaveIn},
    {"add", AddSheet},
    {"activate", Activate},
    {"name", DefineName},
    {"hide", Hide},
    {"calculate", Calculate},
    {"volatile", IsVolatile},
    {"macro", RunAsMacro},
};

}  // namespace
}  // namespace host
