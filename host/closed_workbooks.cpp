/*
 * Evaluates the few formulas that read a workbook from the list of closed ones: an external
 * reference or name, alone or inside ROWS or COLUMNS. EvaluateExternal recognizes the form by its
 * tokens, and Resolve finds the file, then the sheet, then the cells or the name. A failed search
 * throws an Error, which becomes the formula's value.
 */
#include "host/closed_workbooks.h"

#include "host/builtins.h"
#include "host/text.h"

namespace host {
namespace {

bool IsExternal(const Token& token) {
    return (token.kind == Token::Kind::Reference || token.kind == Token::Kind::Name) &&
           !token.qualifier.source.empty();
}

Workbook& FileAt(Excel& excel, const std::string& path) {
    // Workbooks closed last stand first, so the latest of several with the same path is found.
    for (Workbook& book : excel.automation.closedWorkbooks) {
        if (EqualIgnoringCase(book.folder + '\\' + book.name, path)) return book;
    }
    throw Error{xlerrRef};
}

/// A sheet's own name, kept as "Sheet1!Name", comes before the workbook's.
Value DefinedName(const Workbook& book, const Sheet* sheet, const std::string& name) {
    // The end iterator stands for "not found yet". Keys are in upper case: for Rate on Sheet1,
    // SHEET1!RATE is tried before RATE.
    auto found = book.names.end();
    if (sheet != nullptr) found = book.names.find(Upper(sheet->name + '!' + name));
    if (found == book.names.end()) found = book.names.find(Upper(name));
    if (found == book.names.end()) throw Error{xlerrName};
    return found->second;
}

/// Assumption: a cell needs exactly one sheet, and what can't be found is #REF! without a question.
Value Resolve(Excel& excel, const Token& token) {
    const Qualifier& qualifier = token.qualifier;
    // Without a book in brackets, the sheet part holds the file's whole path, as in
    // 'C:\Data\Book.xls'!Rate. With one, the folder part must end in its backslash, since the
    // book's name is appended directly.
    const bool namesSheet = !qualifier.book.empty();
    Workbook& book =
        FileAt(excel, namesSheet ? qualifier.folder + qualifier.book : qualifier.sheet);
    Sheet* const sheet = namesSheet ? book.FindSheet(qualifier.sheet) : nullptr;
    if ((namesSheet && sheet == nullptr) || !qualifier.lastSheet.empty()) throw Error{xlerrRef};
    if (token.kind == Token::Kind::Name) return DefinedName(book, sheet, token.text);
    if (sheet == nullptr) throw Error{xlerrRef};
    return Reference{sheet, {AreaOf(token, excel.SheetRows())}, true};
}

}  // namespace

std::optional<Value> EvaluateExternal(Excel& excel, const Tokens& tokens) {
    if (tokens.size() == 1 && IsExternal(tokens[0])) {
        return OrError([&] { return Resolve(excel, tokens[0]); });
    }
    const bool measures = tokens.size() == 4 && tokens[0].kind == Token::Kind::Function &&
                          (tokens[0].text == "ROWS" || tokens[0].text == "COLUMNS") &&
                          IsExternal(tokens[2]) && tokens[3].text == ")";
    if (!measures) return std::nullopt;
    return OrError([&] {
        const Value range = Resolve(excel, tokens[2]);
        // Relies on ROWS and COLUMNS being in the table of functions. The function receives the
        // reference itself, not the values of its cells.
        return FindBuiltin(tokens[0].text)->run({excel, {&range, 1}});
    });
}

}  // namespace host
