/*
 * Writes the number as 15 significant decimal digits, cuts them at the wanted place and reads the
 * result back as a double.
 */
#include "host/functions/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace host {

double RoundDecimal(double number, int decimals) {
    constexpr int precision = 15;
    std::array<char, 32> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(number),
                  std::chars_format::scientific, precision - 1);
    const std::string scientific = buffer.data();  // d.dddddddddddddde+xx
    const std::string digits = scientific[0] + scientific.substr(2, precision - 1);
    const int exponent = std::stoi(scientific.substr(precision + 2));

    // How many digits stay: 2.675 to 2 decimals keeps 3, so 267 followed by a 5 becomes 268e-2.
    // The clamp stops the sum from overflowing.
    const int kept = exponent + 1 + std::clamp(decimals, -400, 400);
    if (kept > precision) return number;
    if (kept < 0) return 0;
    const bool up = kept < precision && digits[kept] >= '5';
    const std::int64_t units = std::stoll('0' + digits.substr(0, kept)) + (up ? 1 : 0);
    const std::string text = std::to_string(units) + 'e' + std::to_string(exponent + 1 - kept);
    // std::from_chars leaves its target alone when the result is out of range, so an overflow
    // stays infinite.
    double rounded = HUGE_VAL;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return units == 0 ? 0 : std::copysign(rounded, number);
}

}  // namespace host
