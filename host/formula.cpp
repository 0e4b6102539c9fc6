#include "host/formula.h"

#include <algorithm>

namespace host {
namespace {

std::string ColumnLetters(int index) {
    return (index < 26 ? "" : ColumnLetters(index / 26 - 1)) + static_cast<char>('A' + index % 26);
}

std::string RenderA1(const Corner& corner) {
    std::string text;
    if (const auto& column = corner.column) {
        text += (column->absolute ? "$" : "") + ColumnLetters(column->index);
    }
    if (const auto& row = corner.row) {
        text += (row->absolute ? "$" : "") + std::to_string(row->index + 1);
    }
    return text;
}

std::string RenderR1C1(const Corner& corner, const Syntax& syntax) {
    const Installation& installation = *syntax.installation;
    std::string text;
    const auto add = [&](char letter, const std::optional<Coordinate>& coordinate, int origin) {
        if (!coordinate) return;
        text += letter;
        if (coordinate->absolute) {
            text += std::to_string(coordinate->index + 1);
        } else if (const int offset = coordinate->index - origin; offset != 0) {
            text += installation.leftBracket + std::to_string(offset) + installation.rightBracket;
        }
    };
    add(installation.rowLetter, corner.row, syntax.origin.row);
    add(installation.columnLetter, corner.column, syntax.origin.column);
    return text;
}

std::string RenderAddress(const Token& token, const Syntax& syntax) {
    const auto render = [&](const Corner& corner) {
        return syntax.r1c1 ? RenderR1C1(corner, syntax) : RenderA1(corner);
    };
    const std::string first = render(token.first);
    const std::string last = render(token.last.value_or(token.first));
    // One whole row or column is "A:A" in one style and "C1" in the other.
    const bool isCell = token.first.row && token.first.column;
    const bool twoEnds = isCell ? token.last.has_value() : !syntax.r1c1 || first != last;
    return twoEnds ? first + ':' + last : first;
}

std::string RenderToken(const Token& token, const Syntax& syntax) {
    const Installation& installation = *syntax.installation;
    switch (token.kind) {
        case Token::Kind::Constant: return FormatConstant(token.constant, installation);
        case Token::Kind::Reference: return token.qualifier.source + RenderAddress(token, syntax);
        case Token::Kind::Function: return std::string(installation.ToLocal(token.text));
        case Token::Kind::Separator: return {installation.listSeparator};
        default: return token.qualifier.source + token.text;
    }
}

}  // namespace

std::string Render(const Tokens& tokens, const Syntax& syntax) {
    std::string text;
    for (const Token& token : tokens) text += RenderToken(token, syntax);
    return text;
}

Area AreaOf(const Token& reference, int sheetRows) {
    const auto position = [](const Corner& corner, Position edge) {
        return Position{corner.row ? corner.row->index : edge.row,
                        corner.column ? corner.column->index : edge.column};
    };
    const Position a = position(reference.first, {0, 0});
    const Position b =
        position(reference.last.value_or(reference.first), {sheetRows - 1, maxColumns - 1});
    return {{std::min(a.row, b.row), std::min(a.column, b.column)},
            {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

}  // namespace host
