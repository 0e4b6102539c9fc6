// NP.ESTPREMIER / PN.ISPRIME and NP.SUIVANT / PN.NEXT: probable primes of up to 255 digits.
#include <NTL/ZZ.h>

#include <cmath>
#include <sstream>
#include <string>

#include "calc/calc.h"
#include "calc/finite.h"
#include "frame/element_wise.h"
#include "frame/registration.h"

namespace {

constexpr RegistrationRecord isPrimeRecord{
    .typeText = "PP",
    .helpTopic = 70,
    .french = {"Estpremier",
               "NP.ESTPREMIER",
               "Nombre",
               "Teste si un nombre est premier (méthode probabiliste)",
               {"Nombre à tester. "}},
    .english = {"Estpremier_Eng",
                "PN.ISPRIME",
                "Number",
                "Returns TRUE if a number is a prime number (probabilistic method)",
                {"Number to test. "}},
};

constexpr RegistrationRecord nextPrimeRecord{
    .typeText = "PP",
    .helpTopic = 71,
    .french = {"PremierSuivant",
               "NP.SUIVANT",
               "Nombre",
               "Renvoie le plus petit nombre premier supérieur ou égal au nombre indiqué",
               {"Nombre. "}},
    .english = {"PremierSuivant_Eng",
                "PN.NEXT",
                "Nombre",
                "Returns the smallest prime number greater or equal to the given number "
                "(probabilistic method)",
                {"Number. "}},
};

// Rounds of the Miller-Rabin test.
constexpr long isPrimeTrials = 40;
constexpr long nextPrimeTrials = 10;

/// Excel keeps fifteen digits of a number, so a larger prime is returned as a text.
constexpr double largestNumberResult = 999'999'999'999'999;

// NTL may end the process on a text without a digit or a double that is not finite. Every value
// reaches it through one of these two.

/// Reads up to the first "-" that is not the sign.
NTL::ZZ BigInteger(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.starts_with('-') ||
        digits.find_first_not_of("0123456789-") != std::string_view::npos) {
        Fail(xlerrValue);
    }
    return NTL::conv<NTL::ZZ>(std::string(text).c_str());
}

NTL::ZZ BigInteger(double number) { return NTL::conv<NTL::ZZ>(Finite(number)); }

std::string DigitsOf(const NTL::ZZ& integer) {
    std::ostringstream digits;
    digits.exceptions(std::ios::badbit);  // Or a lack of memory would silently drop digits.
    digits << integer;
    return digits.str();
}

NTL::ZZ NearestInteger(const XLOPER& element) {
    if (IsText(element)) return BigInteger(TextOf(element));
    if (IsNumber(element)) return BigInteger(NumberOf(Ask(xlfRound, element, TempNumber(0))));
    return BigInteger(CoerceToNumber(element));
}

NTL::ZZ IntegerNotBelow(const XLOPER& element) {
    if (IsText(element)) return BigInteger(TextOf(element));
    return BigInteger(std::ceil(CoerceToNumber(element)));
}

void EstpremierElement(XLOPER& cell, const XLOPER& element) {
    cell = MakeBoolean(NTL::ProbPrime(NearestInteger(element), isPrimeTrials) == 1);
}

void PremierSuivantElement(XLOPER& cell, const XLOPER& element) {
    const NTL::ZZ prime = NTL::NextPrime(IntegerNotBelow(element), nextPrimeTrials);
    if (NTL::compare(prime, BigInteger(largestNumberResult)) <= 0) {
        cell = MakeNumber(NTL::to_double(prime));
    } else {
        SetHeapText(cell, DigitsOf(prime));
    }
}

}  // namespace

XLL_EXPORT(XLOPER*) Estpremier(const XLOPER* number) {
    return Guarded(
        [&] { return ElementWise(XlResult, TextOwner::None, EstpremierElement, *number); });
}

XLL_EXPORT(XLOPER*) Estpremier_Eng(const XLOPER* number) { return Estpremier(number); }

XLL_EXPORT(XLOPER*) PremierSuivant(const XLOPER* number) {
    return Guarded(
        [&] { return ElementWise(XlResult, TextOwner::AddIn, PremierSuivantElement, *number); });
}

XLL_EXPORT(XLOPER*) PremierSuivant_Eng(const XLOPER* number) { return PremierSuivant(number); }

void RegisterEstpremier() { TwinRegistration(isPrimeRecord); }

void RegisterPremierSuivant() { TwinRegistration(nextPrimeRecord); }
