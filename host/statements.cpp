/*
 * Runs one statement at a time against the Excel passed in. Execute trims it and Dispatch picks
 * the road: a formula is calculated aside, a known first word runs its directive, and what remains
 * must be an assignment with ":=". ReadTokens adds the sheets that a text names before the text is
 * evaluated. The directives stand in one table for the whole program, which Directives constants
 * fill.
 */
#include "host/statements.h"

#include <charconv>

#include "host/evaluate.h"
#include "host/scope_exit.h"
#include "host/text.h"

namespace host {
namespace {

/// IA16000, where a formula statement is calculated: away from the data and from the sheet's edges.
constexpr Position formulaCell{15999, 234};

// Made on first use, so that a Directives constant in another file can enter its directives
// whatever the order in which files are initialised. The keys are views: a keyword's characters
// must outlive the table.
std::map<std::string_view, Directive>& AllDirectives() {
    static std::map<std::string_view, Directive> all;
    return all;
}

// An unnamed book means that of the active sheet; a book that is not found gets no sheets. Of a
// span such as Sheet1:Sheet3 the two ends are added, not what lies between.
void AddNamedSheets(Excel& excel, const Qualifier& qualifier) {
    Workbook* const book =
        qualifier.book.empty() ? excel.activeSheet->book : excel.FindWorkbook(qualifier.book);
    if (book == nullptr) return;
    for (const std::string& name : {qualifier.sheet, qualifier.lastSheet}) {
        if (!name.empty() && book->FindSheet(name) == nullptr) excel.AddSheet(*book, name);
    }
}

std::string CalculateAside(Excel& excel, std::string_view text) {
    Sheet& sheet = *excel.activeSheet;
    const Reference cell{&sheet, {{formulaCell, formulaCell}}};
    const auto formula = excel.Enter(cell, ReadTokens(excel, text), false);
    // Erases the cell even if opening or calculating throws. On success the result is already
    // formatted by then.
    const ScopeExit clear([&] { sheet.cells.erase(formulaCell); });
    excel.addin.OpenOnce();
    // Cleared after opening, so that the counts start afresh with this calculation.
    excel.addin.callCounts.clear();
    return FormatConstant(excel.Calculate(*formula));
}

void Fill(const Reference& range, const Array& values) {
    for (const Area& area : range.areas) {
        // An extent of 1 fits a range of whatever size: one row of three values goes into five
        // rows by three columns. Areas are filled in turn, so those before a mismatch keep their
        // new values.
        if ((values.rows > 1 && values.rows != area.Rows()) ||
            (values.columns > 1 && values.columns != area.Columns())) {
            throw std::runtime_error("the array does not have the size of the range");
        }
        area.ForEachCell([&](Position cell) {
            const Value& value =
                SpreadCell(values, cell.row - area.first.row, cell.column - area.first.column);
            range.sheet->cells[cell] = {value, nullptr};
        });
    }
}

void Assign(Excel& excel, const Reference& range, std::string_view contents) {
    const bool isArrayFormula = contents.starts_with("{=") && contents.ends_with('}');
    // {=A1*2} becomes =A1*2, while {1,2} keeps its braces and is read as a constant array.
    if (isArrayFormula) contents = contents.substr(1, contents.size() - 2);
    if (!contents.starts_with('=')) {
        return Fill(range, excel.ArrayOf(contents.empty() ? Value() : ReadValue(excel, contents)));
    }
    if (!isArrayFormula && range.OnlyArea().first != range.OnlyArea().last) {
        throw std::runtime_error("a formula over several cells is written {=...}");
    }
    excel.addin.OpenOnce();
    excel.Enter(range, ReadTokens(excel, contents), isArrayFormula);
}

Output Dispatch(Excel& excel, std::string_view statement) {
    if (statement.starts_with('=')) return CalculateAside(excel, statement);

    std::string_view rest = statement;
    const auto directive = AllDirectives().find(TakeWord(rest));
    if (directive != AllDirectives().end()) return directive->second.run(excel, rest);

    // In "A1:A3 := 5" the colon of the range is passed over, since the equals sign must follow
    // directly.
    const std::size_t sign = statement.find(":=");
    if (sign == std::string_view::npos) throw std::runtime_error("not a statement");
    Assign(excel, ReadRange(excel, statement.substr(0, sign)), Trim(statement.substr(sign + 2)));
    return std::nullopt;
}

}  // namespace

Output Execute(Excel& excel, std::string_view statement) {
    try {
        return Dispatch(excel, Trim(statement));
    } catch (const Error& error) {
        throw std::runtime_error("the statement gives " + FormatConstant(error));
    }
}

Directives::Directives(std::initializer_list<Directive> directives) {
    for (const Directive& directive : directives) {
        // A second directive of the same name is not entered. Thrown while a global constant is
        // initialised, the exception ends the program.
        if (!AllDirectives().emplace(directive.keyword, directive).second) {
            throw std::logic_error("two directives are named " + std::string(directive.keyword));
        }
    }
}

Tokens ReadTokens(Excel& excel, std::string_view text) {
    Tokens tokens = Tokenize(text);
    for (const Token& token : tokens) AddNamedSheets(excel, token.qualifier);
    return tokens;
}

Value ReadValue(Excel& excel, std::string_view text) {
    const Tokens tokens = ReadTokens(excel, text);
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Name) throw SyntaxError("unexpected " + token.text);
    }
    return Evaluate(excel, tokens);
}

Reference ReadRange(Excel& excel, std::string_view text) {
    const Value value = ReadValue(excel, text);
    if (!value.Is<Reference>()) throw std::runtime_error("expected a range");
    return value.As<Reference>();
}

int ReadInteger(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x");
    if (hexadecimal) text.remove_prefix(2);
    int number = 0;
    const char* const end = text.data() + text.size();
    // from_chars takes no "0x" itself and stops at the first foreign character, so "12a" is caught
    // by the comparison with the end; 0x1F gives 31. Empty and overflowing texts set the problem.
    const auto [stop, problem] = std::from_chars(text.data(), end, number, hexadecimal ? 16 : 10);
    if (problem != std::errc() || stop != end) throw std::runtime_error("expected an integer");
    return number;
}

std::string ListOrNone(std::span<const std::string> items) {
    return items.empty() ? "none" : Join(items, " ");
}

std::string FormatRegistration(const std::vector<Value>& arguments, std::string_view separator) {
    std::string line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (i > 1) line += separator;
        for (const char character : ToText(arguments[i], englishInstallation)) {
            line += character == '\n' ? std::string("\\n") : std::string(1, character);
        }
    }
    return line;
}

}  // namespace host
