// Excel's functions that prepare a value for a reader: fixed decimals and letter case.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "host/builtins.h"
#include "host/functions/decimal.h"
#include "host/text.h"
#include "platform/cp1252.h"

namespace host {
namespace {

constexpr int maxDecimals = 127;

/// Without an exponent, and with no more decimals than it takes to read the number back.
std::string PlainDigits(double number) {
    std::array<char, 400> buffer{};
    char* const first = buffer.data();
    return {first,
            std::to_chars(first, first + buffer.size(), number, std::chars_format::fixed).ptr};
}

/// Assumption: a negative number that rounds to zero loses its sign.
Value Fixed(const Call& call) {
    const Installation& installation = *call.excel.installation;
    const int decimals = call.Integer(1, 2);
    if (decimals > maxDecimals) throw Error{xlerrValue};
    const double rounded = RoundDecimal(call.Number(0), decimals);
    if (!std::isfinite(rounded)) throw Error{xlerrNum};

    const std::string digits = PlainDigits(std::abs(rounded));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string text = digits.substr(0, point);
    if (!call.Boolean(2)) {
        for (std::size_t end = point; end > 3; end -= 3) {
            text.insert(end - 3, 1, installation.thousandsSeparator);
        }
    }
    if (decimals > 0) {
        std::string fraction = digits.substr(std::min(point + 1, digits.size()));
        fraction.resize(decimals, '0');
        text += installation.decimalSeparator + fraction;
    }
    return rounded < 0 ? '-' + text : text;
}

Value UpperCase(const Call& call) { return Upper(call.Text(0)); }

/// A letter is a capital unless it follows another letter.
Value Proper(const Call& call) {
    std::string text = call.Text(0);
    bool inWord = false;
    for (char& character : text) {
        character = inWord ? cp1252::ToLower(character) : cp1252::ToUpper(character);
        inWord = cp1252::IsLetter(character);
    }
    return text;
}

const Builtins builtins{
    {"FIXED", xlfFixed, 1, 3, Fixed},
    {"UPPER", xlfUpper, 1, 1, UpperCase},
    {"PROPER", xlfProper, 1, 1, Proper},
};

}  // namespace
}  // namespace host
