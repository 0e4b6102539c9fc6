// Excel's functions that measure, index, read and rewrite references.
#include <utility>

#include "host/builtins.h"
#include "host/evaluate.h"
#include "host/text.h"

namespace host {
namespace {

/// The shape of a range or an array.
Area ExtentOf(const Call& call) {
    if (call[0].Is<Reference>() || call[0].Is<Error>()) {
        if (call.Range(0).areas.size() > 1) throw Error{xlerrRef};
        return call.Range(0).OnlyArea();
    }
    const Array array = call.Table(0);
    return {{}, Area{}.At(array.rows - 1, array.columns - 1)};
}

Value Rows(const Call& call) { return static_cast<double>(ExtentOf(call).Rows()); }

Value Columns(const Call& call) { return static_cast<double>(ExtentOf(call).Columns()); }

/// An index of 0 takes every row or column. A lone index counts along a single row, else down.
Value Index(const Call& call) {
    const Area whole = call[0].Is<Reference>() ? call.Range(0).areas.front() : ExtentOf(call);
    int row = call.Integer(1);
    int column = call.Integer(2);
    if (call.arguments.size() == 2 && whole.Rows() == 1) std::swap(row, column);
    if (row < 0 || column < 0) throw Error{xlerrValue};
    if (std::cmp_greater(row, whole.Rows()) || std::cmp_greater(column, whole.Columns())) {
        throw Error{xlerrRef};
    }
    Area part = whole;
    if (row > 0) part.first.row = part.last.row = whole.first.row + row - 1;
    if (column > 0) part.first.column = part.last.column = whole.first.column + column - 1;

    if (call[0].Is<Reference>()) {
        return Reference{call.Range(0).sheet, {part}, call.Range(0).external};
    }
    const Array array = call.Table(0);
    const auto cell = [&](std::size_t r, std::size_t c) {
        return array.At(part.first.row + r, part.first.column + c);
    };
    return part.first == part.last ? cell(0, 0) : MakeArray(part.Rows(), part.Columns(), cell);
}

/// The range that a text names, by its address or a defined name; #REF! for any other text.
Value ReferenceFromText(const Call& call, bool a1) {
    const std::string text = call.Text(0);
    try {
        const Tokens tokens = Tokenize(text, call.excel.SyntaxFor(!a1, call.english));
        if (tokens.size() == 1 &&
            (tokens[0].kind == Token::Kind::Reference || tokens[0].kind == Token::Kind::Name)) {
            Value value = OrError([&] { return call.excel.Resolve(tokens[0]); });
            if (value.Is<Reference>()) return value;
        }
    } catch (const SyntaxError&) {
        throw Error{xlerrRef};
    }
    throw Error{xlerrRef};
}

Value Indirect(const Call& call) { return ReferenceFromText(call, call.Boolean(1, true)); }

Value Textref(const Call& call) { return ReferenceFromText(call, call.Boolean(1)); }

/// 1 is absolute, 2 an absolute row, 3 an absolute column, 4 relative.
void SetReferenceType(Corner& corner, int type) {
    if (corner.row) corner.row->absolute = type == 1 || type == 2;
    if (corner.column) corner.column->absolute = type == 1 || type == 3;
}

/// Assumption: after a sheet, a name that the other style would read as a reference is quoted.
void QuoteIfAmbiguous(Token& name, Syntax syntax) {
    if (name.qualifier.source.empty()) return;
    syntax.r1c1 = !syntax.r1c1;
    if (Tokenize(name.text, syntax).front().kind == Token::Kind::Reference) {
        name.text = Quoted(name.text, '\'');
    }
}

/// FORMULA.CONVERT(formula, from A1, to A1, reference type, cell to count from).
Value FormulaConvert(const Call& call) {
    Syntax from = call.excel.SyntaxFor(!call.Boolean(1), call.english);
    if (call.Has(4)) from.origin = call.Range(4).areas.front().first;
    Syntax to = from;
    to.r1c1 = !call.Boolean(2, call.Boolean(1));
    try {
        Tokens tokens = Tokenize(call.Text(0), from);
        CheckSyntax(tokens);
        for (Token& token : tokens) {
            if (token.kind == Token::Kind::Name) QuoteIfAmbiguous(token, from);
            if (!call.Has(3) || token.kind != Token::Kind::Reference) continue;
            SetReferenceType(token.first, call.Integer(3));
            if (token.last) SetReferenceType(*token.last, call.Integer(3));
        }
        return Render(tokens, to);
    } catch (const SyntaxError&) {
        throw Error{xlerrValue};
    }
}

const Builtins builtins{
    {"ROWS", xlfRows, 1, 1, Rows},
    {"COLUMNS", xlfColumns, 1, 1, Columns},
    {"INDEX", xlfIndex, 2, 3, Index},
    {"INDIRECT", xlfIndirect, 1, 2, Indirect},
    {"TEXTREF", xlfTextref, 1, 2, Textref, Access::MacroSheet},
    {"FORMULA.CONVERT", xlfFormulaConvert, 2, 5, FormulaConvert, Access::MacroSheet},
};

}  // namespace
}  // namespace host
