// The language in which the command line and the test cases drive Excel: see docs/host.md.
#pragma once

#include "host/excel.h"

namespace host {

/// The line that a statement prints, if it prints one.
using Output = std::optional<std::string>;

/// Statement and output are in Windows-1252. Throws std::runtime_error for what can't be read.
Output Execute(Excel& excel, std::string_view statement);

/// A statement that begins with a keyword. Each file of directives/ enters its own.
struct Directive {
    std::string_view keyword;
    Output (*run)(Excel& excel, std::string_view rest);
};

/// A constant of this type enters its directives in the table.
struct Directives {
    Directives(std::initializer_list<Directive> directives);
};

// For directives. A sheet is added when it is first named.
Tokens ReadTokens(Excel& excel, std::string_view text);
Reference ReadRange(Excel& excel, std::string_view text);
/// A constant, a reference, or any other expression.
Value ReadValue(Excel& excel, std::string_view text);
/// Decimal, or hexadecimal after "0x".
int ReadInteger(std::string_view text);

/// The meaning of one word among several.
template <class Meaning>
Meaning ReadChoice(std::string_view word,
                   std::initializer_list<std::pair<std::string_view, Meaning>> choices) {
    std::string words;
    for (const auto& [name, meaning] : choices) {
        if (name == word) return meaning;
        words += " '" + std::string(name) + "'";
    }
    throw std::runtime_error("expected one of" + words);
}

/// The items between blanks, or "none".
std::string ListOrNone(std::span<const std::string> items);

/// xlfRegister's arguments from the procedure on, with a line feed written as \n.
std::string FormatRegistration(const std::vector<Value>& arguments, std::string_view separator);

}  // namespace host
