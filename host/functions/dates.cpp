// Excel's functions of dates. Day 1 is 1 January 1900, and day 60 a 29 February that never was.
#include <algorithm>
#include <array>
#include <chrono>

#include "host/builtins.h"
#include "host/text.h"

namespace host {
namespace {

namespace chrono = std::chrono;

constexpr int firstYear = 1900;
constexpr int lastYear = 9999;
constexpr int falseLeapDay = 60;
constexpr chrono::sys_days dayZero = chrono::year(1899) / 12 / 31;

struct CalendarDate {
    int year;
    int month;
    int day;

    int Months() const { return year * 12 + month - 1; }
};

int SerialOf(chrono::sys_days day) {
    const auto days = static_cast<int>((day - dayZero).count());
    return days < falseLeapDay ? days : days + 1;
}

/// The first day of a month, counted from January of the year 0.
int MonthStart(int months) { return SerialOf(chrono::year(months / 12) / (months % 12 + 1) / 1); }

CalendarDate DateOf(int serial) {
    if (serial == 0) return {firstYear, 1, 0};
    if (serial == falseLeapDay) return {firstYear, 2, 29};
    const chrono::year_month_day date =
        dayZero + chrono::days(serial < falseLeapDay ? serial : serial - 1);
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()})};
}

/// Drops the time of day. The calendar of Excel 95 ends with 2078.
int CheckedSerial(const Call& call, double number, XlErrorCode outside = xlerrNum) {
    const int end = MonthStart(((call.excel.version < 8 ? 2078 : lastYear) + 1) * 12);
    if (number < 0 || number >= end) throw Error{outside};
    return static_cast<int>(number);
}

/// Years below 1900 count from 1900; a month or a day beyond its range carries over.
Value Date(const Call& call) {
    const int year = call.Integer(0);
    if (year < 0 || year > lastYear) throw Error{xlerrNum};
    const double months = 12.0 * (year < firstYear ? firstYear + year : year) + call.Integer(1) - 1;
    if (months < 0 || months >= 12 * (lastYear + 1)) throw Error{xlerrNum};
    const double start = MonthStart(static_cast<int>(months));
    return static_cast<double>(CheckedSerial(call, start + call.Integer(2) - 1));
}

Value Year(const Call& call) {
    return static_cast<double>(DateOf(CheckedSerial(call, call.Number(0))).year);
}

/// Assumption: the computer's clock shows universal time.
Value Today(const Call& /*call*/) {
    return static_cast<double>(SerialOf(chrono::floor<chrono::days>(chrono::system_clock::now())));
}

/// Knows the units "y", "m", "d", "ym" and "md".
Value Datedif(const Call& call) {
    const int first = CheckedSerial(call, call.Number(0));
    const int last = CheckedSerial(call, call.Number(1));
    if (first > last) throw Error{xlerrNum};
    const CalendarDate start = DateOf(first);
    const CalendarDate end = DateOf(last);
    const int months = end.Months() - start.Months() - (end.day < start.day ? 1 : 0);
    // After a month shorter than the starting day, this lies beyond the end and "md" is negative.
    const int lastWholeMonth = MonthStart(start.Months() + months) + start.day - 1;

    const std::pair<std::string_view, int> counts[] = {
        {"y", months / 12},
        {"m", months},
        {"d", last - first},
        {"ym", months % 12},
        {"md", last - lastWholeMonth},
    };
    for (const auto& [unit, count] : counts) {
        if (EqualIgnoringCase(call.Text(2), unit)) return static_cast<double>(count);
    }
    throw Error{xlerrNum};
}

/// The format letters and the names of an installation. The names are in UTF-8.
struct DateLanguage {
    char dayLetter;
    char yearLetter;
    std::array<std::string_view, 7> weekdays;  ///< From day 0 on.
    std::array<std::string_view, 12> months;
};

constexpr DateLanguage english{
    'D',
    'Y',
    {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"}};

constexpr DateLanguage french{
    'J',
    'A',
    {"samedi", "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi"},
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
     "octobre", "novembre", "décembre"}};

/// A day or a month for a letter written `length` times. Assumption: a short name has 3 letters.
std::string FormatField(int number, std::string_view name, std::size_t length) {
    if (length > 2) return FromUtf8(name).substr(0, length == 3 ? 3 : std::string::npos);
    return (length == 2 && number < 10 ? "0" : "") + std::to_string(number);
}

/// A run of one character of a format, in upper case.
std::string FormatRun(int serial, char letter, std::size_t length, const DateLanguage& language) {
    const CalendarDate date = DateOf(serial);
    if (letter == language.yearLetter) return std::to_string(date.year).substr(length > 2 ? 0 : 2);
    if (letter == language.dayLetter) {
        return FormatField(date.day, language.weekdays[serial % 7], length);
    }
    if (letter == 'M') return FormatField(date.month, language.months[date.month - 1], length);
    if (std::string_view(" /-.,:()'").find(letter) == std::string_view::npos) {
        throw Error{xlerrValue};
    }
    std::string punctuation(length, letter);
    return punctuation;
}

/// Assumption: a format holds days, months, years, punctuation and quoted texts, or is #VALUE!.
Value Text(const Call& call) {
    const int serial = CheckedSerial(call, call.Number(0), xlerrValue);
    const DateLanguage& language =
        call.excel.installation == &frenchInstallation ? french : english;
    const std::string format = call.Text(1);
    const std::string letters = Upper(format);
    std::string text;
    for (std::size_t at = 0, end = 0; at < format.size(); at = end) {
        if (format[at] == '"') {
            end = format.find('"', at + 1);
            if (end == std::string::npos) throw Error{xlerrValue};
            text += format.substr(at + 1, end - at - 1);
            ++end;
        } else {
            end = std::min(letters.find_first_not_of(letters[at], at), letters.size());
            text += FormatRun(serial, letters[at], end - at, language);
        }
    }
    return text;
}

const Builtins builtins{
    {"DATE", xlfDate, 3, 3, Date},    {"YEAR", xlfYear, 1, 1, Year},
    {"TODAY", xlfToday, 0, 0, Today}, {"DATEDIF", xlfDatedif, 3, 3, Datedif},
    {"TEXT", xlfText, 2, 2, Text},
};

}  // namespace
}  // namespace host
