// MMIN and MMAX: the N lowest or highest numbers of a table.
#include <algorithm>
#include <optional>
#include <vector>

#include "calc/calc.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// Shared by both records, as the argument list is the same for lowest and highest.
constexpr std::initializer_list<CountedLiteral> frenchHelps{
    "Plage ou tableau de nombres",
    "Nombre de valeurs à renvoyer. Si omis, déterminé par la taille de la plage appelante. "};

constexpr std::initializer_list<CountedLiteral> englishHelps{
    "Range or array of numbers",
    "Number of lowest values to return. If omitted, equals the size of the calling range. "};

constexpr RegistrationRecord minRecord{
    .typeText = "PPJ",
    .helpTopic = 9,
    .french = {"MMIN", "MMIN", "Table,Nombre",
               "Renvoie les N plus petites valeurs d'une table, disposées sur une seule colonne",
               frenchHelps},
    .english =
        {"MMIN", "MMIN", "Array,Number",
         "Returns the N lowest numbers of a range or an array (stored in an one-column array)",
         englishHelps},
};

constexpr RegistrationRecord maxRecord{
    .typeText = "PPJ",
    .helpTopic = 9,
    .french = {"MMAX", "MMAX", "Table,Nombre",
               "Renvoie les N plus grandes valeurs d'une table, disposées sur une seule colonne",
               frenchHelps},
    .english =
        {"MMAX", "MMAX", "Array,Number",
         "Returns the N highest numbers of a range or an array (stored in an one-column array",
         englishHelps},
};

enum class Extreme { Lowest, Highest };

/// The `count` most extreme numbers, in that order. Fails with #VALUE! if there are fewer.
std::vector<double> Extremes(std::span<const XLOPER> elements, std::size_t count, Extreme extreme) {
    std::vector<double> numbers;
    for (const XLOPER& element : elements) {
        // Texts, blanks and other elements that are not numbers are passed over, so they do not
        // count towards the number available.
        if (IsNumber(element)) numbers.push_back(NumberOf(element));
    }
    // Has to come before the partial sort, whose middle iterator would otherwise lie past the end.
    // Five cells with two numbers and a count of 3 pass the check in MminMmaxCore and fail here.
    if (numbers.size() < count) Fail(xlerrValue);
    const auto MminMmaxCompare = [&](double a, double b) {
        return extreme == Extreme::Lowest ? a < b : a > b;
    };
    // Only the first count places are put in order. The rest stay unordered and are dropped by the
    // resize.
    std::partial_sort(numbers.begin(), numbers.begin() + count, numbers.end(), MminMmaxCompare);
    numbers.resize(count);
    return numbers;
}

XLOPER* MminMmaxCore(const XLOPER& table, std::int32_t wanted, Extreme extreme) {
    if (IsNumber(table) && wanted <= 1) return ReturnArgument(table);
    const std::span<const XLOPER> elements = ElementsOf(table);
    // Has to precede the conversion to std::size_t below, which would turn -1 into a huge count.
    if (wanted < 0) Fail(xlerrNum);

    // Stays empty when a count was given, so Excel is asked for the caller later and only if an
    // array is returned.
    std::optional<ExcelValue> caller;
    std::size_t count = wanted;
    if (wanted == 0) {
        caller = AskCaller();
        // An omitted count arrives as 0. From a range of 4 rows it becomes 4; without a calling
        // range it becomes the size of the table.
        count = IsCallingRange(*caller) ? RowCount(AreasOf(*caller).front()) : elements.size();
    }
    if (count > elements.size() || elements.size() > maxArrayExtent) Fail(xlerrNum);
    // A single extreme is left to Excel's own MIN or MAX, with no sorting and no array to build.
    if (count == 1) return Return(Ask(extreme == Extreme::Lowest ? xlfMin : xlfMax, table));

    const std::vector<double> numbers = Extremes(elements, count, extreme);
    if (!caller) caller = AskCaller();
    // A caller on a sheet gets a column, and any other caller a row. Both are filled through the
    // same flat view.
    ResultArray result = IsReference(*caller) ? ResultArray(count, 1) : ResultArray(1, count);
    std::ranges::transform(numbers, result.Cells().begin(), MakeNumber);
    return result.Return();
}

}  // namespace

XLL_EXPORT(XLOPER*) MMIN(const XLOPER* table, std::int32_t count) {
    return Guarded([&] { return MminMmaxCore(*table, count, Extreme::Lowest); });
}

XLL_EXPORT(XLOPER*) MMAX(const XLOPER* table, std::int32_t count) {
    return Guarded([&] { return MminMmaxCore(*table, count, Extreme::Highest); });
}

// One export per function serves both languages, so there are no _Eng twins here and each record
// goes through SwitchedRegistration.
void RegisterMminMmax() {
    SwitchedRegistration(minRecord, VbMacroType());
    SwitchedRegistration(maxRecord, VbMacroType());
}
