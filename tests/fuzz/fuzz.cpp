// A libFuzzer target over what the add-in parses: patterns, templates, the formula texts of the 3D
// functions, and addresses in closed workbooks. An input is a letter that says which, then texts
// separated by tabs.
#include <cstdlib>
#include <iostream>

#include "host/statements.h"

namespace {

using namespace host;

Excel& TheExcel() {
    // Never destroyed: libFuzzer reads the add-in's counters until the process ends.
    static Excel* const excel = [] {
        auto* const started = new Excel(XELVARIS_LIBRARY);
        for (const char* statement : {
                 "workbook Closed.xls",
                 "saved-in C:\\Data",
                 "name Total A1:B2",
                 "close-workbook",
                 "saved-in C:\\Data",
                 "Sheet1!A1:B2 := {1,\"a\";TRUE,#N/A}",
                 "add chart Chart1",
                 "'My sheet'!A1 := 2",
                 "Sheet3!A1 := 3",
             }) {
            Execute(*started, statement);
        }
        started->addin.OpenOnce();
        return started;
    }();
    return *excel;
}

std::string TakeField(std::string_view& input) {
    const std::string_view field = input.substr(0, input.find('\t'));
    input.remove_prefix(std::min(field.size() + 1, input.size()));
    return std::string(field.substr(0, maxTextLength));
}

Token Text(const std::string& text) { return {.kind = Token::Kind::Constant, .constant = text}; }

/// A formula in which each name stands for the next text of the input.
Tokens WithTexts(std::string_view formula, std::string_view input) {
    Tokens tokens = Tokenize(formula);
    for (Token& token : tokens) {
        if (token.kind == Token::Kind::Name) token = Text(TakeField(input));
    }
    return tokens;
}

/// Blanks are ignored by the calculation but kept in the formula's text, so they can carry
/// anything.
Tokens WithinTexts(std::string_view formula, std::string_view input) {
    Tokens tokens = Tokenize(formula);
    tokens.insert(tokens.begin() + 1, {Token::Kind::Blank, TakeField(input)});
    tokens.push_back({Token::Kind::Blank, TakeField(input)});
    return tokens;
}

Tokens FormulaFor(char kind, std::string_view input) {
    switch (kind) {
        case 'm': return WithTexts("=REGEX.MID(text,pattern,-1,{TRUE,FALSE})", input);
        case 's': return WithTexts("=REGEX.SUBSTITUTE(text,pattern,template)", input);
        case 't': return WithinTexts("=THREED(Sheet1:Sheet3!A1)", input);
        case 'c': return WithinTexts("=COUNTIF.3D(Sheet1:Sheet3!A1,1)", input);
        default: return WithTexts("=INDIRECT.EXT(address)&INDIRECT.EXT(address,,FALSE)", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return 0;
    Excel& excel = TheExcel();
    const Reference cell = ReadRange(excel, "Z100");
    excel.Calculate(*excel.Enter(cell, FormulaFor(data[0], {data + 1, size - 1}), false));
    for (const std::string& breach : excel.addin.breaches) std::cerr << breach << '\n';
    if (!excel.addin.breaches.empty()) std::abort();
    return 0;
}
