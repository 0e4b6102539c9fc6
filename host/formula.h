// Formulas as lists of tokens, which can be read and written in any language and reference style.
#pragma once

#include <stdexcept>

#include "host/value.h"

namespace host {

constexpr int maxRows = 65536;
constexpr int maxColumns = 256;

struct SyntaxError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Syntax {
    const Installation* installation = &englishInstallation;
    bool r1c1 = false;
    Position origin{};  ///< The cell from which relative R1C1 references count.
};

struct Coordinate {
    int index = 0;  ///< On the sheet, from 0, also when it is written as an offset.
    bool absolute = false;
};

/// One end of a range. A whole column has no row, and a whole row no column.
struct Corner {
    std::optional<Coordinate> row;
    std::optional<Coordinate> column;
};

/// What stands before the "!" of a reference or a name: 'folder[book]sheet:lastSheet'.
struct Qualifier {
    std::string source;  ///< As written, with its "!"; empty if there is none.
    std::string folder;
    std::string book;
    std::string sheet;  ///< Without brackets, a path goes here as a whole.
    std::string lastSheet;
};

struct Token {
    enum class Kind { Constant, Reference, Name, Function, Operator, Separator, Blank };

    Kind kind = Kind::Blank;
    /// An operator or a parenthesis, blanks, a name, or a function's English name in upper case.
    std::string text{};
    Value constant{};
    Qualifier qualifier{};
    Corner first{};
    std::optional<Corner> last{};
};

using Tokens = std::vector<Token>;

/// A leading "=" is an operator like any other. Throws SyntaxError.
Tokens Tokenize(std::string_view formula, const Syntax& syntax = {});

std::string Render(const Tokens& tokens, const Syntax& syntax = {});

/// The cells of a reference token, on a sheet of `sheetRows` rows.
Area AreaOf(const Token& reference, int sheetRows);

}  // namespace host
