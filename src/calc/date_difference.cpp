// DIFFDATE / DATE.DIFF: the time between two dates, spelled in years, months and days.
#include <algorithm>
#include <array>

#include "calc/calc.h"
#include "frame/environment.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// B passes the dates as doubles and H the precision as an unsigned 16-bit number. Excel passes 0
// for an omitted argument of these types, which is how Duree recognises a default.
constexpr RegistrationRecord record{
    .typeText = "PBBH",
    .helpTopic = 16,
    .french = {"Duree",
               "DIFFDATE",
               "Date début,Date fin,Précision",
               "Renvoie la durée écoulée entre deux dates (par exemple un âge), en nombre "
               "d'années, mois et jours.",
               {"Date de départ", "Date de fin. Si omise, remplacée par la date du jour",
                "Niveau de précision : 1 = nombre d'années, 2 = nombre d'années et de mois "
                "(défaut), 3 = nombre d'années, mois et jours. "}},
    .english = {"Duree_Eng",
                "DATE.DIFF",
                "Date 1,Date 2,Precision",
                "Returns the difference between two dates in years, months and days.",
                {"Date 1", "Date 2 (default : today)",
                 "1 = difference in years, 2 = difference in years and months (default), 3 = "
                 "difference in years, months and days. "}},
};

// The words carry their own spaces, since SpellDuration joins counts and words without a
// separator.
struct Word {
    CountedLiteral singular;
    CountedLiteral plural;
};

struct Unit {
    CountedLiteral code;  ///< As DATEDIF names it.
    Word french;
    Word english;
};

/// A precision is the number of these that are spelled.
constexpr std::array units{
    Unit{"y", {" an ", " ans "}, {" year ", " years "}},
    Unit{"ym", {" mois ", " mois "}, {" month ", " months "}},
    Unit{"md", {" jour", " jours"}, {" day", " days"}},
};

constexpr std::size_t defaultPrecision = 2;

/// The record returned for each precision.
std::array<XLOPER, units.size()> results;

// Only counts above 1 take the plural, so zero is spelled as "0 month" in English as it is in
// French.
const CountedLiteral& WordFor(const Unit& unit, const XLOPER& count) {
    const Word& word = EnglishMode ? unit.english : unit.french;
    return NumberOf(count) > 1 ? word.plural : word.singular;
}

// Each code counts what the larger units leave over. From 15 January 2000 to 20 March 2002, y
// gives 2, ym gives 2 and md gives 5, spelled "2 years 2 months 5 days". The precision must be
// from 1 to 3, since precision - 1 would wrap for 0.
ExcelValue SpellDuration(const XLOPER& start, const XLOPER& end, std::size_t precision) {
    const ExcelValue years = Ask(xlfDatedif, start, end, TempString(units.front().code));
    // Years are asked for first and always, so dates that DATEDIF rejects, such as an end before
    // the start, stop here with #NUM!.
    if (IsError(years)) Fail(xlerrNum);
    ExcelValue text = Ask(xlfConcatenate, years, TempString(WordFor(units.front(), years)));
    for (const Unit& unit : std::span(units).subspan(1, precision - 1)) {
        // DATEDIF's days are negative from the end of a long month to the start of March.
        const double counted = NumberOf(Ask(xlfDatedif, start, end, TempString(unit.code)));
        const XLOPER count = MakeNumber(std::max(0.0, counted));
        const CountedLiteral& word = WordFor(unit, count);
        // The new text is built from the old one before the assignment replaces it.
        text = Ask(xlfConcatenate, text, count, TempString(word));
    }
    return text;
}

}  // namespace

XLL_EXPORT(XLOPER*) Duree(double start, double end, std::uint16_t precision) {
    return Guarded([&] {
        // This bound also protects the span taken from units and the index into results.
        if (precision > units.size()) Fail(xlerrNum);
        const std::size_t spelled = precision == 0 ? defaultPrecision : precision;
        const double until = end == 0 ? NumberOf(Ask(xlfToday)) : end;
        // The record has to outlive the call because Excel reads it afterwards. An omitted
        // precision uses the same one as precision 2.
        return Return(SpellDuration(MakeNumber(start), MakeNumber(until), spelled),
                      results[spelled - 1]);
    });
}

XLL_EXPORT(XLOPER*) Duree_Eng(double start, double end, std::uint16_t precision) {
    return Duree(start, end, precision);
}

void RegisterDuree() { TwinRegistration(record); }
