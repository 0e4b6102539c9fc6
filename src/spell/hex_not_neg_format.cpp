// HEX.NOT, HEX.NEG and HEX.FORMAT: hexadecimal numbers of a given width in bits.
#include <algorithm>

#include "frame/matrix_func.h"
#include "frame/registration.h"
#include "spell/digits.h"
#include "spell/spell.h"

namespace {

// Serves three worksheet functions on hexadecimal text: bitwise NOT, two's complement negation and
// formatting to a width. Each exported procedure gives its arguments to a MatrixFunc engine, along
// with an element function that works on single values and writes its text into a cell. The
// element functions treat numbers as strings of digits, so a width may go far beyond a machine
// integer. The first name in each record has to match its exported procedure.
constexpr RegistrationRecord notRecord{
    .typeText = "PPP",
    .helpTopic = 85,
    .french = {"HexNot",
               "HEX.NOT",
               "Nombre,Bits",
               "Inverse les bits d'un nombre hexadécimal (NON logique)",
               {"Nombre hexadécimal",
                "Nombre de bits du résultat (doit être un multiple de 8) - par défaut : 32. "}},
    .english = {"HexNot",
                "HEX.NOT",
                "Hexadecimal number,Number of bits",
                "Performs bitwise negation (NOT) on an hexadecimal number",
                {"Hexadecimal number",
                 "Number of bits (must be a multiple of 8) - by default : 32. "}},
};

constexpr RegistrationRecord negRecord{
    .typeText = "PPP",
    .helpTopic = 86,
    .french =
        {"HexNeg",
         "HEX.NEG",
         "Nombre,Bits",
         "Inverse le signe d'un nombre hexadécimal. Par exemple, HEX.NEG(\"1\";8) donne \"FF\"",
         {"Nombre hexadécimal",
          "Nombre de bits du résultat (doit être un multiple de 8) - par défaut : 32. "}},
    .english =
        {"HexNeg",
         "HEX.NEG",
         "Hexadecimal number,Number of bits",
         "Inverts the sign of an hexadecimal number. For instance, HEX.NEG(\"1\",8) returns \"FF\"",
         {"Hexadecimal number", "Number of bits (must be a multiple of 8) - by default : 32. "}},
};

// The first letter of typeText is the result and the other four are the arguments, so a new
// argument needs a letter, a name and a help text in both languages.
constexpr RegistrationRecord formatRecord{
    .typeText = "PPPPP",
    .helpTopic = 84,
    .french = {"HexFormat",
               "HEX.FORMAT",
               "Nombre,Bits,Signé,Remplissage",
               "Formate un nombre hexadécimal en fonction du nombre de bits indiqué",
               {"Nombre hexadécimal",
                "Nombre de bits du résultat (doit être un multiple de 8) - par défaut : 32",
                "Nombre signé. Si FAUX ou omis, la fonction renvoie #VALEUR! en cas de dépassement "
                "de capacité. Si VRAI, le résultat est tronqué au nombre de bits indiqué",
                "Si VRAI, les zéros de gauche sont affichés (par défaut : FAUX). "}},
    .english = {"HexFormat",
                "HEX.FORMAT",
                "Hexadecimal number,Number of bits,Signed,Leading zeros",
                "Formats an hexadecimal number",
                {"Hexadecimal number", "Number of bits (must be a multiple of 8) - by default : 32",
                 "If FALSE or omitted, returns #VALUE! when an overflow error occurs (too much "
                 "bits). If TRUE, the number is trucated to the given number of bits",
                 "If TRUE, leading zeros are displayed (by default : FALSE). "}},
};

constexpr std::size_t bitsPerDigit = 4;
constexpr std::size_t bitsPerByte = 8;
// 2040 bits are 255 bytes, or 510 digits.
constexpr std::size_t maxBits = 2040;

/// The number of digits that hold so many bits, which must make whole bytes.
std::size_t WidthOf(double bits) {
    // The range is tested on the double, before the cast: converting a value that std::size_t
    // cannot hold is undefined. NaN fails both comparisons and is rejected too.
    const bool inRange = bits >= bitsPerByte && bits <= maxBits;
    // The cast drops a fraction, so 8.5 counts as 8 bits and gives 2 digits, while 12 bits are
    // #VALUE!.
    if (!inRange || static_cast<std::size_t>(bits) % bitsPerByte != 0) Fail(xlerrValue);
    return static_cast<std::size_t>(bits) / bitsPerDigit;
}

int ValueOf(char digit) { return DigitValue(digit, hexadecimal, xlerrValue); }

/// The number's digits, checked and in upper case.
std::string DigitsOf(std::string_view number) {
    // WithoutLeadingZeros relies on this: it needs at least one digit.
    if (number.empty()) Fail(xlerrValue);
    std::string digits;
    for (const char digit : number) digits += digitCharacters[ValueOf(digit)];
    return digits;
}

std::string Invert(std::string digits) {
    // 15 minus the digit flips its four bits, so "0F" becomes "F0". The text has to be padded to
    // its full width first, or the leading zeros would not turn into "F".
    for (char& digit : digits) digit = digitCharacters[hexadecimal - 1 - ValueOf(digit)];
    return digits;
}

/// Adds 1. A carry out of the highest digit is lost.
std::string Increment(std::string digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = digitCharacters[(ValueOf(*digit) + 1) % hexadecimal];
        // A digit that has become 0 was "F" and carries into the next one on the left. Any other
        // result ends the carry: "0F" becomes "10", and "FF" becomes "00".
        if (*digit != '0') break;
    }
    return digits;
}

std::string WithoutLeadingZeros(const std::string& digits) {
    // For "000" the search finds nothing and returns npos, so the minimum picks the last position
    // and one "0" remains. "00A0" gives "A0".
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
}

std::string FullWidth(const XLOPER& number, const XLOPER& bits) {
    return PadWithZeros(DigitsOf(TextOf(number)), WidthOf(NumberOf(bits)));
}

int HexNotElement(XLOPER& cell, const XLOPER& number, const XLOPER& bits) {
    SetHeapText(cell, Invert(FullWidth(number, bits)));
    return 0;
}

int HexNegElement(XLOPER& cell, const XLOPER& number, const XLOPER& bits) {
    // Two's complement: invert, then add 1. For "1" in 8 bits, "01" becomes "FE" and then "FF".
    // Zero goes through "FF" back to "00", because the last carry is lost.
    SetHeapText(cell, Increment(Invert(FullWidth(number, bits))));
    return 0;
}

/// A signed number is cut to the width. Its sign is never extended.
int HexFormatElement(XLOPER& cell, const XLOPER& number, const XLOPER& bits, const XLOPER& isSigned,
                     const XLOPER& leadingZeros) {
    const std::size_t width = WidthOf(NumberOf(bits));
    std::string digits = DigitsOf(TextOf(number));
    // Digits are counted, not the value, so zeros typed on the left take up width as well.
    if (digits.size() > width) {
        if (!BooleanOf(isSigned)) return xlerrValue;
        // The low digits are kept: "1FF" in 8 bits leaves "FF".
        digits.erase(0, digits.size() - width);
    }
    SetHeapText(
        cell, BooleanOf(leadingZeros) ? PadWithZeros(digits, width) : WithoutLeadingZeros(digits));
    return 0;
}

// Adds the two arguments that the three functions share, in the order in which the element
// functions take them. The number has no default, the width has one.
void AddNumberAndBits(MatrixSpace::MatrixFunc& engine, const XLOPER& number, const XLOPER& bits) {
    engine.AddArg(number, XlIntStr, /*allowArray=*/true, XlNoDefault);
    engine.AddArg(bits, XlIntNum, /*allowArray=*/true, XlNum32);
}

}  // namespace

XLL_EXPORT(XLOPER*) HexNot(const XLOPER* number, const XLOPER* bits) {
    return Guarded([&] {
        MatrixSpace::MatrixFunc engine(HexNotElement, XlResult, xlbitDLLFree);
        AddNumberAndBits(engine, *number, *bits);
        return engine.Compute();
    });
}

XLL_EXPORT(XLOPER*) HexNeg(const XLOPER* number, const XLOPER* bits) {
    return Guarded([&] {
        MatrixSpace::MatrixFunc engine(HexNegElement, XlResult, xlbitDLLFree);
        AddNumberAndBits(engine, *number, *bits);
        return engine.Compute();
    });
}

XLL_EXPORT(XLOPER*)
HexFormat(const XLOPER* number, const XLOPER* bits, const XLOPER* isSigned,
          const XLOPER* leadingZeros) {
    return Guarded([&] {
        MatrixSpace::MatrixFunc engine(HexFormatElement, XlResult, xlbitDLLFree);
        AddNumberAndBits(engine, *number, *bits);
        // These two must follow the number and the bits, as in the parameters of HexFormatElement.
        // Left out, both count as FALSE.
        engine.AddArg(*isSigned, XlIntBool, /*allowArray=*/true, XlFalse);
        engine.AddArg(*leadingZeros, XlIntBool, /*allowArray=*/true, XlFalse);
        return engine.Compute();
    });
}

void RegisterHexNotNegFormat() {
    SwitchedRegistration(notRecord, VbMacroType());
    SwitchedRegistration(negRecord, VbMacroType());
    SwitchedRegistration(formatRecord, VbMacroType());
}
