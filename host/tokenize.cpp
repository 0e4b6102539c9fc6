/*
 * Cuts a formula into tokens, in A1 or R1C1 style and with the separators, letters and names of
 * one installation. Scanner keeps its place in rest_, the text not yet read; its readers take what
 * they recognise off the front. ReadToken tries the kinds in a fixed order, and Attempt restores
 * the place after a reader that finds nothing, so that the next can try the same characters. Text
 * that fits no kind ends in a SyntaxError.
 */
#include <algorithm>

#include "host/formula.h"
#include "host/text.h"
#include "platform/cp1252.h"

namespace host {
namespace {

using Kind = Token::Kind;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameCharacter(char c) {
    return cp1252::IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == '\\';
}

// C:\data\[Book1.xls]Sheet1:Sheet3 gives the folder C:\data\, the book Book1.xls, the sheet Sheet1
// and the last sheet Sheet3. The quotes are already off the text, but not off the source.
Qualifier SplitQualifier(std::string_view source, std::string_view text) {
    Qualifier qualifier;
    qualifier.source = source;
    const std::size_t close = text.rfind(']');
    const std::size_t open = text.rfind('[', close);
    if (close != std::string_view::npos && open != std::string_view::npos) {
        qualifier.folder = text.substr(0, open);
        qualifier.book = text.substr(open + 1, close - open - 1);
        text.remove_prefix(close + 1);
    }
    // A backslash here means a path without brackets; its colon may belong to the drive, so the
    // whole path becomes the sheet.
    const bool isPath = text.find('\\') != std::string_view::npos;
    const std::size_t colon = isPath ? std::string_view::npos : text.find(':');
    qualifier.sheet = text.substr(0, colon);
    if (colon != std::string_view::npos) qualifier.lastSheet = text.substr(colon + 1);
    return qualifier;
}

class Scanner {
public:
    Scanner(std::string_view text, const Syntax& syntax)
        : rest_(text), syntax_(syntax), installation_(*syntax.installation) {}

    Tokens ReadAll() {
        Tokens tokens;
        while (!rest_.empty()) tokens.push_back(ReadToken());
        return tokens;
    }

private:
    char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <class Predicate>
    std::string_view TakeWhile(Predicate accepts) {
        return Take(std::ranges::find_if_not(rest_, accepts) - rest_.begin());
    }

    // A text that doesn't match leaves the place unchanged. An empty text matches anywhere.
    bool Accept(std::string_view text) {
        if (!EqualIgnoringCase(rest_.substr(0, text.size()), text)) return false;
        Take(text.size());
        return true;
    }

    bool Accept(char character) { return Accept({&character, 1}); }

    /// Runs a reader, and steps back if it finds nothing.
    template <class Reader>
    auto Attempt(Reader read) {
        // Just the place is restored: what the reader wrote elsewhere stays, and an exception
        // passes through.
        const std::string_view start = rest_;
        auto found = read();
        if (!found) rest_ = start;
        return found;
    }

    [[noreturn]] void Refuse(const std::string& problem) const {
        throw SyntaxError(problem + " at " + Quoted(rest_.substr(0, 20), '"'));
    }

    Token ReadToken() {
        // Blanks are tokens because a space between references is Excel's intersection operator.
        if (Peek() == ' ') {
            return {Kind::Blank, std::string(TakeWhile([](char c) { return c == ' '; }))};
        }
        if (Accept(installation_.listSeparator)) return {Kind::Separator};
        // The longer symbols come first; otherwise <= would be read as < and =.
        for (const char* symbol :
             {"<>", "<=", ">=", "<", ">", "=", "+", "-", "*", "/", "^", "&", "%", "(", ")"}) {
            if (Accept(symbol)) return {Kind::Operator, symbol};
        }
        if (Accept('{')) return {.kind = Kind::Constant, .constant = ReadArray()};

        // A qualifier needs its exclamation mark, so A1:B2 is first taken for one, given back, and
        // then read as an address. Addresses precede names because A1 would pass for a name too.
        Token token{.qualifier = Attempt([&] { return ReadQualifier(); }).value_or(Qualifier{})};
        if (Attempt([&] { return ReadAddress(token); })) return token;
        if (token.qualifier.source.empty()) {
            if (auto constant = Attempt([&] { return ReadConstant(); })) {
                return {.kind = Kind::Constant, .constant = std::move(*constant)};
            }
        }
        token.text = TakeWhile(IsNameCharacter);
        if (token.text.empty() || IsDigit(token.text.front())) Refuse("unexpected text");
        token.kind = Peek() == '(' ? Kind::Function : Kind::Name;
        if (token.kind == Kind::Function) token.text = installation_.ToEnglish(Upper(token.text));
        return token;
    }

    /// After the opening quote.
    std::string ReadQuoted(char quote) {
        std::string text;
        while (true) {
            text += TakeWhile([&](char c) { return c != quote; });
            if (!Accept(quote)) Refuse("no closing quote");
            // A second quote straight after the first stands for one in the text: a""b" gives a"b.
            if (!Accept(quote)) return text;
            text += quote;
        }
    }

    std::optional<Value> ReadConstant() {
        if (Accept('"')) return ReadQuoted('"');
        for (int code = xlerrNull; Peek() == '#' && code <= xlerrNA; ++code) {
            const std::string_view name = installation_.ToLocal(ErrorName(code));
            // The codes have gaps without a name, and Accept would take the empty name as a match.
            if (!name.empty() && Accept(name)) return Error{static_cast<XlErrorCode>(code)};
        }
        if (IsDigit(Peek()) || Peek() == installation_.decimalSeparator) return ReadNumber();
        const std::string word = Upper(TakeWhile(cp1252::IsLetter));
        const std::string_view english = installation_.ToEnglish(word);
        // TRUE1 is a name, not a logical. The separator is tested by itself because it may be a
        // character that names allow, such as a dot.
        const bool ends = Peek() == installation_.columnSeparator || !IsNameCharacter(Peek());
        if (ends && (english == "TRUE" || english == "FALSE")) {
            Accept("()");
            return english == "TRUE";
        }
        return std::nullopt;
    }

    double ReadNumber() {
        const char* const start = rest_.data();
        TakeWhile([&](char c) { return IsDigit(c) || c == installation_.decimalSeparator; });
        if (Accept("E+") || Accept("E-") || Accept('E')) TakeWhile(IsDigit);
        const std::optional<double> number = ParseNumber({start, rest_.data()}, installation_);
        if (!number) Refuse("malformed number");
        return *number;
    }

    /// After the opening brace. Unlike Excel's, an element may be left out: it is a blank.
    Array ReadArray() {
        Array array;
        do {
            const std::size_t before = array.cells.size();
            do {
                array.cells.push_back(ReadElement());
            } while (Accept(installation_.columnSeparator));
            // The first row sets the width. In {1,2;3} the second row adds 3 - 2 = 1 cell against
            // 2 columns and is refused.
            if (array.rows++ == 0) array.columns = array.cells.size();
            if (array.cells.size() - before != array.columns) Refuse("rows of unequal length");
        } while (Accept(';'));
        if (!Accept('}')) Refuse("malformed array");
        return array;
    }

    Value ReadElement() {
        while (Accept(' ')) continue;
        Value element =
            Accept('-') ? -ReadNumber() : Attempt([&] { return ReadConstant(); }).value_or(Empty{});
        while (Accept(' ')) continue;
        return element;
    }

    std::optional<Qualifier> ReadQualifier() {
        const char* const start = rest_.data();
        const std::string text =
            Accept('\'') ? ReadQuoted('\'') : std::string(TakeWhile([](char c) {
                return IsNameCharacter(c) || c == '[' || c == ']' || c == ':';
            }));
        if (text.empty() || !Accept('!')) return std::nullopt;
        return SplitQualifier({start, rest_.data()}, text);
    }

    bool ReadAddress(Token& token) {
        token.first = ReadCorner();
        token.last = Accept(':') ? std::optional(ReadCorner()) : std::nullopt;
        const Corner& first = token.first;
        const Corner& last = token.last.value_or(first);
        const bool alike = first.row.has_value() == last.row.has_value() &&
                           first.column.has_value() == last.column.has_value();
        // A lone column or row needs a second corner in A1 style, where A could be a name; in R1C1
        // style R alone is a whole row.
        const bool complete = (first.row && first.column) ||
                              ((first.row || first.column) && (token.last || syntax_.r1c1));
        token.kind = Kind::Reference;
        // What follows tells an address from a longer word: in LOG10( or, in R1C1 style, RATE( the
        // beginning looks like one.
        return alike && complete && !IsNameCharacter(Peek()) && Peek() != '(';
    }

    Corner ReadCorner() {
        Corner corner;
        if (syntax_.r1c1) {
            const Position origin = syntax_.origin;
            corner.row =
                Attempt([&] { return ReadR1C1(installation_.rowLetter, origin.row, maxRows); });
            corner.column = Attempt(
                [&] { return ReadR1C1(installation_.columnLetter, origin.column, maxColumns); });
        } else {
            corner.column = Attempt([&] { return ReadA1Column(); });
            corner.row = Attempt([&] { return ReadA1Row(); });
        }
        return corner;
    }

    /// 0 if there is none; a number too large for any sheet if it is too long.
    int ReadCount() {
        int count = 0;
        for (const char digit : TakeWhile(IsDigit)) {
            // The cap keeps a long run of digits from overflowing, and Numbered still refuses the
            // result.
            count = std::min(count * 10 + (digit - '0'), maxRows + 1);
        }
        return count;
    }

    static std::optional<Coordinate> Numbered(int number, int limit, bool absolute) {
        // Written from 1, kept from 0: row 5 becomes 4, and 0, which also stands for no digits, is
        // refused.
        if (number < 1 || number > limit) return std::nullopt;
        return Coordinate{number - 1, absolute};
    }

    std::optional<Coordinate> ReadA1Column() {
        const bool absolute = Accept('$');
        int number = 0;
        for (const char letter : Upper(TakeWhile(cp1252::IsLetter))) {
            // The last test stops a long word before the product can overflow.
            if (letter < 'A' || letter > 'Z' || number > maxColumns) return std::nullopt;
            // Base 26 without a zero: AB is 1 * 26 + 2 = 28, kept as 27.
            number = number * 26 + (letter - 'A' + 1);
        }
        return Numbered(number, maxColumns, absolute);
    }

    std::optional<Coordinate> ReadA1Row() {
        const bool absolute = Accept('$');
        return Numbered(ReadCount(), maxRows, absolute);
    }

    /// An offset wraps around the edge of the sheet.
    std::optional<Coordinate> ReadR1C1(char letter, int origin, int limit) {
        if (!Accept(letter)) return std::nullopt;
        // R5 is absolute, R alone is the origin's own row, and R[-2] lies two above it.
        if (IsDigit(Peek())) return Numbered(ReadCount(), limit, true);
        if (!Accept(installation_.leftBracket)) return Coordinate{origin, false};
        const int offset = Accept('-') ? -ReadCount() : ReadCount();
        if (std::abs(offset) >= limit || !Accept(installation_.rightBracket)) return std::nullopt;
        // The limit is added first because % keeps the sign of a negative number in C++: with a
        // limit of 256, origin 1 and offset -3 give 254. The test above keeps the sum positive.
        return Coordinate{(origin + offset + limit) % limit, false};
    }

    // Remains a tail of the formula, which lets ReadNumber and ReadQualifier use pointers into it
    // to mark where they began.
    std::string_view rest_;
    const Syntax& syntax_;
    const Installation& installation_;
};

}  // namespace

Tokens Tokenize(std::string_view formula, const Syntax& syntax) {
    return Scanner(formula, syntax).ReadAll();
}

}  // namespace host
