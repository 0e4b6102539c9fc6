// REGEX.SUBSTITUE / REGEX.SUBSTITUTE: replacing the matches of a regular expression.
#include <algorithm>
#include <vector>

#include "frame/element_wise.h"
#include "frame/registration.h"
#include "text/regex_template.h"
#include "text/text.h"

namespace {

// The result and six XLOPER arguments, then A for the volatile flag, a boolean passed as a short.
// The # registers the function with the rights of a macro sheet function.
constexpr RegistrationRecord record{
    .typeText = "PPPPPPPA#",
    .helpTopic = 67,
    .french = {"RegexSubstitue",
               "REGEX.SUBSTITUE",
               "Texte,Expression régulière,Nouveau texte,Début,Longueur,Maj-Min,Volatile",
               "Remplace des caractères dans un texte en utilisant une expression régulière",
               {"Texte contenant la chaîne à remplacer",
                "Expression régulière définissant le texte à remplacer", "Texte de remplacement",
                "Numéro de la première occurence à remplacer", "Nombre d'occurences à remplacer",
                "Sensible à la casse (par défaut : VRAI)", "Volatile (par défaut : FAUX). "}},
    .english = {"RegexSubstitue_Eng",
                "REGEX.SUBSTITUTE",
                "Text,Regular expression,New text,Start,Length,Case sensitive,Volatile",
                "Substitutes a new text for the substring matching a regular expression",
                {"Text containing the substring", "Regular expression", "New text",
                 "First occurrence to replace (default : 1)",
                 "Number of occurrences to replace (default : 0 = all)",
                 "Case sensitive (default : TRUE)",
                 "Indicates if the function must be volatile (default : FALSE). "}},
};

XLOPER RegexSubstitueResult;

/// The matches to replace, counted from 1. A length of 0 takes all from `start` on.
struct Occurrences {
    std::int64_t start;
    std::int64_t length;

    // Start 2 and length 3 cover matches 2, 3 and 4, so the walk ends at 5. With length 0 it ends
    // only when no match is left.
    bool EndBefore(std::int64_t number) const { return length != 0 && start + length <= number; }
};

/// A negative start counts from the last match, and a negative length backwards from the start.
/// Neither reaches before the first match.
Occurrences CountedForwards(Occurrences wanted, const RegexSearch& search, std::span<int> offsets) {
    auto [start, length] = wanted;
    if (start < 0) {
        const std::int64_t count = search.regex.CountMatches(search.subject, offsets);
        // With 5 matches, -2 becomes 4, while -9 would give -3 and is raised to 1.
        start = std::max<std::int64_t>(start + count + 1, 1);
    }
    // Comes after the start is resolved, because the length is measured back from a position
    // counted from the front.
    if (length < 0) {
        // Start 4 and length -2 become start 3 and length 2, so the start itself is the last match
        // replaced. Start 2 and length -5 are cut to start 1 and length 2.
        length = std::min(-length, start);
        start -= length - 1;
    }
    return {start, length};
}

CountedString Substitute(const RegexSearch& search, const SubstitutionTemplate& newText,
                         Occurrences wanted) {
    // PCRE needs three ints for each pair, and the fixed OffsetVector would drop groups after the
    // 32nd, which the new text may refer to. With 2 groups this gives 11 ints, enough for 3 pairs.
    std::vector<int> offsets(3 * search.regex.GroupCount() + 5);  // Room for every group.
    // Counting the matches uses the same vector, so it has to be finished before the loop below
    // starts.
    const Occurrences replaced = CountedForwards(wanted, search, offsets);
    const std::string_view subject = search.subject;

    CountedString output;
    // The end of the last match handled. It is both where the next search starts and where copying
    // resumes, so no character is lost or written twice.
    std::size_t copied = 0;
    for (std::int64_t number = 1; !replaced.EndBefore(number); ++number) {
        const auto match = search.regex.Find(subject, copied, offsets);
        if (!match) break;
        output.Append(subject.substr(copied, match->Start() - copied));
        // Matches before the start still have to be found to be numbered, and are copied
        // unchanged. For "a1b2", the pattern "\d", the new text "x" and start 2, the output is
        // "a1bx".
        if (number < replaced.start) {
            output.Append(match->Text());
        } else {
            // Has to come before the next Find, which overwrites the offsets of the groups.
            output.Append(newText.Replacement(*match));
        }
        copied = match->End();
    }
    // What follows the last match handled, or the whole subject if there was none.
    output.Append(subject.substr(copied));
    return output;
}

void RegexSubstitueElement(XLOPER& cell, const XLOPER& text, const XLOPER& pattern,
                           const XLOPER& newText, const XLOPER& start, const XLOPER& length,
                           const XLOPER& caseSensitive, const ChoiceSyntax& choices) {
    // Read before the new text, so an error in the case, the pattern or the text comes first.
    const RegexSearch search = ReadSearch(text, pattern, caseSensitive);
    // Without a new text the matches are deleted. The template gets the case option of the search
    // as well.
    const SubstitutionTemplate replacement(IsMissing(newText) ? "" : XlToCString(newText),
                                           search.caseOption, choices);
    const Occurrences wanted{ReadInteger(start, 1), ReadInteger(length, 0)};
    SetHeapText(cell, Substitute(search, replacement, wanted));
}

}  // namespace

XLL_EXPORT(XLOPER*)
RegexSubstitue(const XLOPER* text, const XLOPER* pattern, const XLOPER* newText,
               const XLOPER* start, const XLOPER* length, const XLOPER* caseSensitive,
               std::int16_t isVolatile) {
    return Guarded([&] {
        // Done before any element is worked out, so that a failure there cannot skip it.
        SetVolatile(isVolatile != 0);
        const ChoiceSyntax choices;
        // The elements arrive in the order of the call below. The volatile flag is not among them,
        // as it holds for the whole call.
        const auto worker = [&](XLOPER& cell, const auto&... elements) {
            RegexSubstitueElement(cell, elements..., choices);
        };
        return ElementWise(RegexSubstitueResult, TextOwner::AddIn, worker, *text, *pattern,
                           *newText, *start, *length, *caseSensitive);
    });
}

XLL_EXPORT(XLOPER*)
RegexSubstitue_Eng(const XLOPER* text, const XLOPER* pattern, const XLOPER* newText,
                   const XLOPER* start, const XLOPER* length, const XLOPER* caseSensitive,
                   std::int16_t isVolatile) {
    return RegexSubstitue(text, pattern, newText, start, length, caseSensitive, isVolatile);
}

void RegisterRegexSubstitue() { TwinRegistration(record); }
