// NUM.SEMAINE / ISO.WEEKNUM: the ISO 8601 week number of a date.
#include "calc/calc.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PJ",
    .helpTopic = 29,
    .french = {"NumSemaine",
               "NUM.SEMAINE",
               "Date",
               "Calcule le numéro de semaine d'une date (conforme à la norme ISO)",
               {"Date, exprimée dans un format valide de date ou comme numéro de série. "}},
    .english = {"NumSemaine_Eng",
                "ISO.WEEKNUM",
                "Date",
                "Returns the week number of a date (ISO compliant)",
                {"Date (text or serial number). "}},
    .fixedNames = true,
};

// The serial numbers of 1 January 1900 and 31 December 9999.
constexpr int firstDate = 1;
constexpr int lastDate = 2958465;

constexpr int daysPerWeek = 7;
constexpr int thursday = 3;

/// 0 for Monday to 6 for Sunday.
int Weekday(int date) { return (date + 5) % daysPerWeek; }

/// The Monday that begins week 1, which is the week of the year's first Thursday.
int FirstMonday(int year) {
    const auto newYear =
        static_cast<int>(NumberOf(Ask(xlfDate, TempNumber(year), TempNumber(1), TempNumber(1))));
    const int monday = newYear - Weekday(newYear);
    return Weekday(newYear) <= thursday ? monday : monday + daysPerWeek;
}

int WeekNumber(int date) {
    if (date == firstDate) return 52;  // Its week belongs to 1899, a year that Excel lacks.
    const auto year = static_cast<int>(NumberOf(Ask(xlfYear, TempNumber(date))));
    const int firstMonday = FirstMonday(year);
    if (date < firstMonday) return (date - FirstMonday(year - 1)) / daysPerWeek + 1;
    const int week = (date - firstMonday) / daysPerWeek + 1;
    return week == 53 && date >= FirstMonday(year + 1) ? 1 : week;
}

}  // namespace

XLL_EXPORT(XLOPER*) NumSemaine(std::int32_t date) {
    return Guarded([&] {
        if (date < firstDate || date > lastDate) Fail(xlerrNum);
        return ReturnNumber(WeekNumber(date));
    });
}

XLL_EXPORT(XLOPER*) NumSemaine_Eng(std::int32_t date) { return NumSemaine(date); }

void RegisterNumSemaine() { TwinRegistration(record); }
