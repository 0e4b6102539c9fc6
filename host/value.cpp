/*
 * Converts the host's values to numbers, logicals and texts, compares them and writes them as
 * formula constants. The conversions return plain C++ types, so an error value leaves them as a
 * thrown Error, which OrError in the header turns back into a value. Texts become numbers through
 * ParseNumber and numbers become texts through FormatNumber, both with the separators of the given
 * installation. Compare builds on the same conversions but fixes the installation to English.
 * Nothing here keeps state between calls.
 */
#include "host/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "host/text.h"

namespace host {
namespace {

/// `digits` is 0 for as many as it takes to read the number back.
std::string Scientific(double number, int digits) {
    // Callers ask for 15 digits or the shortest form, and even 2.2250738585072014e-308 takes only
    // 23 characters, so the error code of to_chars goes unread.
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    constexpr auto format = std::chars_format::scientific;
    // The precision counts the digits after the point, one less than the significant ones.
    return {first, digits == 0 ? std::to_chars(first, last, number, format).ptr
                               : std::to_chars(first, last, number, format, digits - 1).ptr};
}

/// Assumption: a number is written out in full while that takes 20 characters at most.
std::string FormatNumber(double number, int significantDigits, char decimalSeparator) {
    if (number == 0) return "0";
    const std::string scientific = Scientific(std::abs(number), significantDigits);
    const std::size_t e = scientific.find('e');
    // The number must be finite: "inf" has no exponent, and std::stoi would throw. For 1234.5 the
    // text "1.2345e+03" gives the exponent 3 and the digits "12345".
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string digits = scientific.substr(0, e);
    std::erase(digits, '.');
    digits.erase(digits.find_last_not_of('0') + 1);

    // Puts the separator after the whole digits, or fills up with zeros: "12345" with 4 gives
    // "1234.5", "1" with 3 gives "100".
    const auto withPoint = [&](std::string text, std::size_t wholeDigits) {
        if (text.size() > wholeDigits) return text.insert(wholeDigits, 1, decimalSeparator);
        return text.append(wholeDigits - text.size(), '0');
    };
    // A negative exponent puts that many zeros in front: 0.05 has the exponent -2, so "005"
    // becomes "0.05".
    std::string text = exponent >= 0 ? withPoint(digits, exponent + 1)
                                     : withPoint(std::string(-exponent, '0') + digits, 1);
    // 1E19 still has 20 digits and is written out, 1E20 would have 21 and becomes "1E+20". The
    // sign is added afterwards and does not count.
    if (text.size() > 20) text = withPoint(digits, 1) + 'E' + scientific.substr(e + 1);
    return number < 0 ? '-' + text : text;
}

void ThrowIfError(const Value& value) {
    if (value.Is<Error>()) throw Error{value.As<Error>()};
}

std::string LogicalName(bool truth, const Installation& installation) {
    return std::string(installation.ToLocal(truth ? "TRUE" : "FALSE"));
}

// Only the order of the ranks matters. Compare has thrown errors and set blanks aside before it
// asks, so logicals get the 2.
int Rank(const Value& value) { return value.Is<double>() ? 0 : value.Is<std::string>() ? 1 : 2; }

}  // namespace

// An empty list throws as well, so front() has an element to return.
const Area& Reference::OnlyArea() const {
    if (areas.size() != 1) throw Error{xlerrValue};
    return areas.front();
}

const Value& SpreadCell(const Array& array, std::size_t row, std::size_t column) {
    // Static, because the function returns a reference that must outlive the call.
    static const Value notAvailable = Error{xlerrNA};
    // Index 0 for every row makes a single row repeat. Of a 1 by 3 array, cell (1, 2) is the third
    // value and cell (1, 3) is #N/A.
    if (array.rows == 1) row = 0;
    if (array.columns == 1) column = 0;
    return row < array.rows && column < array.columns ? array.At(row, column) : notAvailable;
}

Value Finite(double number) {
    if (std::isfinite(number)) return number;
    return Error{xlerrNum};
}

// Rewrites the text in the form that std::from_chars reads whatever the locale: "1,234.5" becomes
// "1234.5" if the comma separates thousands and the point decimals.
std::optional<double> ParseNumber(std::string_view text, const Installation& installation) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view group = text.substr(i + 1, 3);
        // A thousands separator is dropped only after the first character and before three digits.
        // In "12,34" it stays, and the check below refuses it unless it is also the decimal
        // separator.
        if (text[i] == installation.thousandsSeparator && i > 0 && group.size() == 3 &&
            group.find_first_not_of("0123456789") == std::string_view::npos) {
            continue;
        }
        const bool isPoint = text[i] == installation.decimalSeparator;
        // This also keeps out "inf" and "nan", which std::from_chars would take for numbers.
        if (!isPoint &&
            std::string_view("0123456789eE+-").find(text[i]) == std::string_view::npos) {
            return std::nullopt;
        }
        plain += isPoint ? '.' : text[i];
    }
    double number = 0;
    const char* const end = plain.data() + plain.size();
    const auto [stop, problem] = std::from_chars(plain.data(), end, number);
    // An empty text or one out of range, such as "1e999", reports a problem; "1-2" stops before
    // the end.
    if (problem != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Expects a single value: for an Array or a Reference, std::get throws std::bad_variant_access,
// which OrError does not catch.
double ToNumber(const Value& value, const Installation& installation) {
    ThrowIfError(value);
    if (value.Is<double>()) return value.As<double>();
    if (value.Is<bool>()) return value.As<bool>() ? 1 : 0;
    if (value.IsBlank()) return 0;
    if (const auto number = ParseNumber(value.As<std::string>(), installation)) return *number;
    throw Error{xlerrValue};
}

bool ToBoolean(const Value& value, const Installation& installation) {
    // Only the installation's words for TRUE and FALSE convert from text, so the text "1" gives
    // #VALUE! while the number 1 is true.
    if (!value.Is<std::string>()) return ToNumber(value, installation) != 0;
    for (const bool truth : {true, false}) {
        if (Upper(value.As<std::string>()) == LogicalName(truth, installation)) return truth;
    }
    throw Error{xlerrValue};
}

std::string ToText(const Value& value, const Installation& installation) {
    ThrowIfError(value);
    if (value.Is<double>()) {
        // Fifteen digits hide the rounding of binary fractions: 0.1 + 0.2 gives "0.3", where
        // FormatConstant writes 0.30000000000000004.
        return FormatNumber(value.As<double>(), 15, installation.decimalSeparator);
    }
    if (value.Is<bool>()) return LogicalName(value.As<bool>(), installation);
    return value.IsBlank() ? "" : value.As<std::string>();
}

int Compare(const Value& left, const Value& right) {
    ThrowIfError(left);
    ThrowIfError(right);
    // A blank skips the ranks and takes the type of the other side, "" beside a text and 0 beside
    // a number or logical.
    if (!left.IsBlank() && !right.IsBlank() && Rank(left) != Rank(right)) {
        return Rank(left) - Rank(right);
    }
    const Installation& any = englishInstallation;
    if (left.Is<std::string>() || right.Is<std::string>()) {
        // Assumption: the order of the bytes is close enough for a formula's "<".
        return Upper(ToText(left, any)).compare(Upper(ToText(right, any)));
    }
    const double a = ToNumber(left, any);
    const double b = ToNumber(right, any);
    return a < b ? -1 : a > b ? 1 : 0;
}

std::string_view ErrorName(int code) {
    switch (code) {
        case xlerrNull: return "#NULL!";
        case xlerrDiv0: return "#DIV/0!";
        case xlerrValue: return "#VALUE!";
        case xlerrRef: return "#REF!";
        case xlerrName: return "#NAME?";
        case xlerrNum: return "#NUM!";
        case xlerrNA: return "#N/A";
        default: return {};
    }
}

std::string FormatConstant(const Value& value, const Installation& installation) {
    if (value.Is<double>()) {
        return FormatNumber(value.As<double>(), 0, installation.decimalSeparator);
    }
    if (value.Is<std::string>()) return Quoted(value.As<std::string>(), '"');
    if (value.Is<Error>()) {
        return std::string(installation.ToLocal(ErrorName(value.As<Error>().code)));
    }
    // Errors are dealt with above because ToText would throw them.
    if (!value.Is<Array>()) return ToText(value, installation);

    const Array& array = value.As<Array>();
    std::string text = "{";
    for (std::size_t i = 0; i < array.cells.size(); ++i) {
        // Cells lie row by row, so a multiple of the column count begins a row: four cells in two
        // columns give {1,2;3,4} with a comma as column separator.
        if (i > 0) text += i % array.columns == 0 ? ';' : installation.columnSeparator;
        text += FormatConstant(array.cells[i], installation);
    }
    return text + '}';
}

}  // namespace host
