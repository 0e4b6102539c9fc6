// The digits of the bases 2 to 36.
#pragma once

#include <string>
#include <string_view>

#include "frame/failure.h"

/// By their values. Results are always in upper case.
constexpr std::string_view digitCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr int hexadecimal = 16;

/// Letters count in either case. What is no digit of the base fails with `error`.
inline int DigitValue(char character, int base, XlErrorCode error) {
    int value = base;
    if (character >= '0' && character <= '9') value = character - '0';
    if (character >= 'A' && character <= 'Z') value = character - 'A' + 10;
    if (character >= 'a' && character <= 'z') value = character - 'a' + 10;
    if (value >= base) Fail(error);
    return value;
}

/// With zeros in front, to exactly `width` digits. More digits than that fail with #VALUE!.
inline std::string PadWithZeros(const std::string& digits, std::size_t width) {
    if (digits.size() > width) Fail(xlerrValue);
    return std::string(width - digits.size(), '0') + digits;
}
