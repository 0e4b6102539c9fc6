// What differs between an English and a French Excel.
#pragma once

#include <span>
#include <string_view>

namespace host {

struct Translation {
    std::string_view english;
    std::string_view local;
};

struct Installation {
    int country;
    char decimalSeparator;
    char thousandsSeparator;
    char listSeparator;
    char columnSeparator;  ///< In an array constant.
    char rowLetter;
    char columnLetter;
    char leftBracket;  ///< Around an offset in an R1C1 reference.
    char rightBracket;
    std::span<const Translation> words;  ///< Functions, logicals and errors; others stay English.

    std::string_view ToLocal(std::string_view english) const;
    std::string_view ToEnglish(std::string_view local) const;
};

extern const Installation englishInstallation;
extern const Installation frenchInstallation;

}  // namespace host
