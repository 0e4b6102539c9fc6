// NB.DIFF / COUNTDIFF: how many different values an array holds.
#include "arrays/ordering.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// The type letter P has Excel replace references by their values before the call, so the code
// below meets none.
constexpr RegistrationRecord record{
    .typeText = "PPAP",
    .helpTopic = 6,
    .french = {"NbDiff",
               "NB.DIFF",
               "Plage,Blancs,Exclusions",
               "Renvoie le nombre de valeurs différentes dans une plage ou un tableau de données",
               {"Plage ou tableau",
                "Si FAUX, les cellules vides sont ignorées (par défaut), sinon elles sont comptées "
                "comme une valeur particulière",
                "Valeur(s) à exclure du dénombrement (facultatif). "}},
    .english = {"NbDiff_Eng",
                "COUNTDIFF",
                "Array,Blanks,Exclude",
                "Returns the number of unique values in a range or an array.",
                {"Array",
                 "Specifies if empty cells must be taken into account (default\u00A0: FALSE)",
                 "Value(s) which must be excluded from the count (optional). "}},
};

/// Texts that the language holds equal, as "ß" and "ss", are different values here.
int CompareExactly(std::string_view left, std::string_view right) {
    // The bytes break ties so that identical texts end up side by side. Without that, "ß", "ss",
    // "ß" would all tie, keep their places and count as three values instead of two.
    const int comparison = platform::CompareText(left, right);
    return comparison != 0 ? comparison : left.compare(right);
}

inline int NbDiffCompare(const XLOPER& left, const XLOPER& right) {
    if (IsText(left) && IsText(right)) return CompareExactly(TextOf(left), TextOf(right));
    return CompareValues(left, right, SortOrder::Ascending);
}

// Agrees with a result of 0 from NbDiffCompare, but spares texts the system's comparison.
bool NbDiffEqual(const XLOPER& left, const XLOPER& right) {
    if (IsText(left) && IsText(right)) return TextOf(left) == TextOf(right);
    return NbDiffCompare(left, right) == 0;
}

/// One of each value, in the order of NbDiffCompare.
std::vector<const XLOPER*> DistinctValues(std::span<const XLOPER> elements) {
    const auto compare = [elements](std::size_t left, std::size_t right) {
        return NbDiffCompare(elements[left], elements[right]);
    };
    // The pointers lead into `elements`, whose storage must outlive this vector.
    std::vector<const XLOPER*> values;
    for (const std::size_t position : SortedPositions<std::uint32_t>(elements.size(), compare)) {
        const XLOPER& element = elements[position];
        // Sorting has put equal values next to each other, so a look at the last one kept is
        // enough: 3, 1, 3 is visited as 1, 3, 3 and leaves 1, 3.
        if (values.empty() || !NbDiffEqual(*values.back(), element)) values.push_back(&element);
    }
    return values;
}

XLOPER* ReturnCount(const XLOPER& array, bool blanks, const XLOPER& exclude) {
    // Only an error in place of the whole array is handed back; an error inside an array counts as
    // a value like others.
    if (IsError(array) || IsMissing(array)) return ReturnArgument(array);
    std::vector<const XLOPER*> exclusions;
    if (!IsMissing(exclude)) exclusions = DistinctValues(ViewAsArray(exclude).elements);

    // The binary search needs the very order in which DistinctValues sorted the exclusions.
    const auto before = [](const XLOPER* left, const XLOPER* right) {
        return NbDiffCompare(*left, *right) < 0;
    };
    const auto counts = [&](const XLOPER* value) {
        // Empties depend on `blanks` alone, even if the exclusions contain one. For 1, 1, 2 and an
        // empty cell with 2 excluded, the count is 1, or 2 with blanks.
        return IsNil(*value) ? blanks : !std::ranges::binary_search(exclusions, value, before);
    };
    const std::vector<const XLOPER*> values = DistinctValues(ViewAsArray(array).elements);
    return ReturnNumber(static_cast<double>(std::ranges::count_if(values, counts)));
}

}  // namespace

XLL_EXPORT(XLOPER*) NbDiff(const XLOPER* array, std::int16_t blanks, const XLOPER* exclude) {
    return Guarded([&] { return ReturnCount(*array, blanks != 0, *exclude); }, xlerrNum);
}

XLL_EXPORT(XLOPER*) NbDiff_Eng(const XLOPER* array, std::int16_t blanks, const XLOPER* exclude) {
    return NbDiff(array, blanks, exclude);
}

void RegisterNbDiff() { TwinRegistration(record); }
