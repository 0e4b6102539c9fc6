// CHBASE: a whole number, from one base into another.
#include "frame/registration.h"
#include "frame/result.h"
#include "spell/digits.h"
#include "spell/spell.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PCHHH",
    .helpTopic = 19,
    .french = {"Chbase",
               "CHBASE",
               "Valeur,Base origine,Base destination,Nb cars",
               "Convertit une valeur d'une base numérique à une autre.",
               {"Valeur à convertir (nombre ou chaîne de caractères)",
                "Base de la valeur à convertir (2 à 36) - 0 ou omis = base 10",
                "Base de destination (2 à 36) - 0 ou omis = base 10",
                "Nombre de caractères (maximum 32) - 0 ou omis = ajusté au résultat. "}},
    .english = {"Chbase_Eng",
                "CHBASE",
                "Value,Source base,Target base,Length",
                "Converts a value from a base into another base.",
                {"Value to be converted (number or string)",
                 "Base of the value to be converted (2 to 36) - 0 or omitted = base 10",
                 "Base of the returned value (2 to 36) - 0 or omitted = base 10",
                 "Length of the returned value (max. 32 characters) - 0 or omitted = number of "
                 "significant digits. "}},
};

constexpr int decimal = 10;
constexpr std::uint64_t maxValue = 1'000'000'000'000'000;

/// The binary digits of maxValue.
constexpr std::size_t maxLength = 50;

int BaseOf(std::uint16_t argument) {
    if (argument == 0) return decimal;
    if (argument < 2 || argument > digitCharacters.size()) Fail(xlerrNum);
    return argument;
}

/// Reads from the right, so the last faulty character decides the error.
std::uint64_t ReadInBase(std::string_view text, int base) {
    std::uint64_t value = 0;
    std::uint64_t weight = 1;
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        value += DigitValue(*character, base, xlerrValue) * weight;
        if (value > maxValue) Fail(xlerrNum);
        // Any weight beyond the limit refuses every digit but 0, so it need grow no further.
        if (weight <= maxValue) weight *= base;
    }
    return value;
}

std::string WriteInBase(std::uint64_t value, int base) {
    std::string digits;
    do {
        digits.insert(digits.begin(), digitCharacters[static_cast<std::size_t>(value % base)]);
        value /= base;
    } while (value != 0);
    return digits;
}

}  // namespace

XLL_EXPORT(XLOPER*)
Chbase(const char* text, std::uint16_t sourceBase, std::uint16_t targetBase, std::uint16_t length) {
    return Guarded([&] {
        const int source = BaseOf(sourceBase);
        const int target = BaseOf(targetBase);
        if (length > maxLength) Fail(xlerrValue);

        const std::uint64_t value = ReadInBase(text, source);
        if (target == decimal && length == 0) return ReturnNumber(static_cast<double>(value));
        const std::string digits = WriteInBase(value, target);
        return ReturnText(length == 0 ? digits : PadWithZeros(digits, length));
    });
}

XLL_EXPORT(XLOPER*)
Chbase_Eng(const char* text, std::uint16_t sourceBase, std::uint16_t targetBase,
           std::uint16_t length) {
    return Chbase(text, sourceBase, targetBase, length);
}

void RegisterChbase() { SwitchedRegistration(record, VbMacroType()); }
