// HEX.AND, HEX.OR and HEX.SOMME / HEX.SUM: hexadecimal numbers of up to 255 digits, combined.
#include <NTL/ZZ.h>

#include <optional>

#include "frame/argument_list.h"
#include "frame/element_wise.h"
#include "frame/registration.h"
#include "spell/digits.h"
#include "spell/spell.h"

namespace {

constexpr const char* typeText = "PRRRRRRRRRRRRRRRRRRRRRRRRRRRRR";

constexpr RegistrationRecord andRecord{
    .typeText = typeText,
    .helpTopic = 83,
    .french = {"HexAnd",
               "HEX.AND",
               "Nombre 1,...",
               "Effectue un ET logique sur des nombres hexadécimaux",
               {"Nombre 1 à Nombre 29 sont les arguments du ET logique (nombres hexadécimaux). "}},
    .english = {"HexAnd",
                "HEX.AND",
                "Number 1,...",
                "Performs a bitwise conjunction on hexadecimal numbers (AND)",
                {"Number 1, Number 2,... are 1 to 29 hexadecimal argumentsof the logical AND. "}},
};

constexpr RegistrationRecord orRecord{
    .typeText = typeText,
    .helpTopic = 83,
    .french = {"HexOr",
               "HEX.OR",
               "Nombre 1,...",
               "Effectue un OU logique sur des nombres hexadécimaux",
               {"Nombre 1 à Nombre 29 sont les arguments du OU logique (nombres hexadécimaux). "}},
    .english = {"HexOr",
                "HEX.OR",
                "Number 1,...",
                "Performs a bitwise disjunction on hexadecimal numbers (OR)",
                {"Number 1, Number 2,... are 1 to 29 hexadecimal arguments of the logical OR. "}},
};

constexpr RegistrationRecord sumRecord{
    .typeText = typeText,
    .helpTopic = 82,
    .french = {"HexSum",
               "HEX.SOMME",
               "Nombre 1,...",
               "Renvoie la somme de nombres hexadécimaux",
               {"Nombre 1 à Nombre 29 sont les nombres hexadécimaux dont vous voulez renvoyer la "
                "somme. "}},
    .english =
        {"HexSum_Eng",
         "HEX.SUM",
         "Number 1,...",
         "Adds hexadecimal numbers",
         {"Number1, number2,... are 1 to 29 hexadecimal numbers for which you want the sum. "}},
};

enum class Operation : std::uint8_t { And, Or, ExclusiveOr, Sum };

/// Empty until the first value is met.
using Accumulator = std::optional<NTL::ZZ>;

/// An empty text is 0.
NTL::ZZ ReadHex(std::string_view digits) {
    NTL::ZZ value;
    for (const char digit : digits) {
        NTL::mul(value, value, hexadecimal);
        NTL::add(value, value, DigitValue(digit, hexadecimal, xlerrNum));
    }
    return value;
}

std::string WriteHex(NTL::ZZ value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), digitCharacters[NTL::DivRem(value, value, hexadecimal)]);
    } while (NTL::compare(value, 0) > 0);
    if (digits.size() > maxTextLength) Fail(xlerrNum);
    return digits;
}

void Combine(Operation operation, Accumulator& accumulator, const NTL::ZZ& value) {
    if (!accumulator) {
        accumulator = value;
        return;
    }
    NTL::ZZ& total = *accumulator;
    switch (operation) {
        case Operation::And: return NTL::bit_and(total, total, value);
        case Operation::Or: return NTL::bit_or(total, total, value);
        case Operation::ExclusiveOr: return NTL::bit_xor(total, total, value);
        case Operation::Sum: return NTL::add(total, total, value);
    }
}

/// The text that stands for an element of another type. So the number 10 is hexadecimal 10.
ExcelValue AskForText(const XLOPER& element) {
    static constexpr CountedLiteral omitted = "0";
    if (IsError(element)) Fail(xlerrNum);
    // Excel could not read the range, and would now give its first cell alone.
    if (IsReference(element)) Fail(xlerrValue);
    return IsMissing(element) ? Ask(xlCoerce, TempString(omitted)) : Coerce(element, xltypeStr);
}

/// Combines the cells of a value or of one rectangle. False if Excel has yet to calculate one.
bool LogiqueArg(Operation operation, const XLOPER& argument, Accumulator& accumulator) {
    const MultiArg cells = AsMultiArg(argument);
    if (cells.scratch.Uncalculated()) return false;
    for (const XLOPER& element : cells.view.elements) {
        if (IsText(element)) {
            Combine(operation, accumulator, ReadHex(TextOf(element)));
        } else if (!IsNil(element)) {
            const ExcelValue text = AskForText(element);
            if (text.Uncalculated()) return false;
            Combine(operation, accumulator, ReadHex(TextOf(text)));
        }
    }
    return true;
}

XLOPER* CombineArguments(Operation operation, std::span<const Argument> arguments) {
    if (operation > Operation::Sum) Fail(xlerrValue);
    while (arguments.size() > 1 && IsMissing(*arguments.back())) {
        arguments = arguments.first(arguments.size() - 1);
    }

    Accumulator accumulator;
    bool calculated = true;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
        ForEachArea(**argument, [&](const XLOPER& area) {
            calculated = calculated && LogiqueArg(operation, area, accumulator);
        });
        if (!calculated) return notCalculatedYet;
    }
    if (!accumulator) Fail(xlerrValue);
    return ReturnText(WriteHex(*accumulator));
}

}  // namespace

/// Exported but not registered. The numbers are hexadecimal whatever the radix.
XLL_EXPORT(XLOPER*) Logique(std::uint8_t operation, std::int32_t /*radix*/, PARAMETERS_29) {
    return Guarded(
        [&] { return CombineArguments(Operation{operation}, std::array{ARGUMENTS_29}); });
}

XLL_EXPORT(XLOPER*) HexAnd(PARAMETERS_29) {
    return Logique(static_cast<std::uint8_t>(Operation::And), hexadecimal, ARGUMENTS_29);
}

XLL_EXPORT(XLOPER*) HexOr(PARAMETERS_29) {
    return Logique(static_cast<std::uint8_t>(Operation::Or), hexadecimal, ARGUMENTS_29);
}

XLL_EXPORT(XLOPER*) HexSum(PARAMETERS_29) {
    return Logique(static_cast<std::uint8_t>(Operation::Sum), hexadecimal, ARGUMENTS_29);
}

XLL_EXPORT(XLOPER*) HexSum_Eng(PARAMETERS_29) { return HexSum(ARGUMENTS_29); }

void RegisterHexAndOrSum() {
    SwitchedRegistration(andRecord, VbMacroType());
    SwitchedRegistration(orRecord, VbMacroType());
    TwinRegistration(sumRecord);
}
