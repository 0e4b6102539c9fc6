// DIMPAQUES / EASTERDATE: the date of Easter Sunday.
#include "calc/calc.h"
#include "frame/environment.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PJP",
    .helpTopic = 28,
    .french = {"DimPaques",
               "DIMPAQUES",
               "Année,Format",
               "Renvoie la date du dimanche de Pâques pour une année donnée",
               {"Année",
                "Format de retour (par défaut : nombre) - exemple : \"jjjj jj mmmm aaaa\". "}},
    .english =
        {"DimPaques_Eng",
         "EASTERDATE",
         "Year,Format",
         "Returns the date of Easter sunday for a given year",
         {"Year",
          "Format of the returned date (default : number) - example : \"dddd mm/dd yyyy\". "}},
};

// The first year of Excel's default date system.
constexpr int firstYear = 1900;
constexpr std::int16_t march = 3;

/// The calendar of Excel 95 ends earlier.
int LastYear() { return ExcelVersion < 8 ? 2078 : 9999; }

/// Easter Sunday as a day of March, 32 being 1 April. This is Algorithm E of Knuth, The Art of
/// Computer Programming, section 1.3.2.
int EasterDayOfMarch(int year) {
    const int goldenNumber = year % 19 + 1;
    const int century = year / 100 + 1;
    const int droppedLeapDays = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    const int sundayTerm = 5 * year / 4 - droppedLeapDays - 10;

    int epact = (11 * goldenNumber + 20 + moonCorrection - droppedLeapDays) % 30;
    // In C++ the remainder of a negative number is negative, which happens in late centuries: 9918
    // gives 31 + 27 - 63 = -5, corrected to 25.
    if (epact < 0) epact += 30;
    if ((epact == 25 && goldenNumber > 11) || epact == 24) ++epact;

    int fullMoon = 44 - epact;
    if (fullMoon < 21) fullMoon += 30;
    // The remainder runs from 0 to 6, so the result falls 1 to 7 days after the full moon. A full
    // moon on a Sunday thus moves Easter to the next one.
    return fullMoon + 7 - (sundayTerm + fullMoon) % 7;
}

}  // namespace

XLL_EXPORT(XLOPER*) DimPaques(std::int32_t year, const XLOPER* format) {
    return Guarded([&] {
        // The range check also makes the 16-bit conversions below lossless.
        if (year < firstYear || year > LastYear()) Fail(xlerrNum);
        const auto day = static_cast<std::int16_t>(EasterDayOfMarch(year));
        // DATE carries extra days into the next month, so day 32 of March comes out as 1 April and
        // no month has to be worked out here.
        const double date = NumberOf(Ask(xlfDate, TempInteger(static_cast<std::int16_t>(year)),
                                         TempInteger(march), TempInteger(day)));
        if (IsMissing(*format)) return ReturnNumber(date);
        Require(*format, xltypeStr);
        return Return(Ask(xlfText, MakeNumber(date), *format));
    });
}

XLL_EXPORT(XLOPER*) DimPaques_Eng(std::int32_t year, const XLOPER* format) {
    return DimPaques(year, format);
}

void RegisterDimPaques() { TwinRegistration(record); }
