// REGEX.COMP, and REGEX.NOMBRE, .STXT, .TROUVE and .NBCAR / REGEX.COUNT, .MID, .FIND and .LEN:
// searching a text.
#include "frame/element_wise.h"
#include "frame/registration.h"
#include "text/regex_adapter.h"
#include "text/text.h"

namespace {

// Both languages name the same export and the same worksheet function here, unlike the four
// records below. The type text has one P, an XLOPER, for the result and one for each of the three
// arguments.
constexpr RegistrationRecord compRecord{
    .typeText = "PPPP",
    .helpTopic = 62,
    .french = {"RegComp",
               "REGEX.COMP",
               "Texte,Expression régulière,Maj-Min",
               "Teste la présence d'une expression régulière dans un texte",
               {"Texte où effectuer la recherche", "Expression régulière",
                "Sensible à la casse (par défaut : VRAI). "}},
    .english = {"RegComp",
                "REGEX.COMP",
                "Texte,Regular expression,Case sensitive",
                "Returns TRUE if a text contains a regular expression",
                {"Text containing the regular expression", "Regular expression",
                 "Case sensitive (default : TRUE). "}},
};

// French and English have an export each, and both must keep the argument order of the one type
// text.
constexpr RegistrationRecord countRecord{
    .typeText = "PPPP",
    .helpTopic = 63,
    .french = {"RegexNombre",
               "REGEX.NOMBRE",
               "Texte,Expression régulière,Maj-Min",
               "Compte le nombre d'occurences d'une expression régulière dans un texte",
               {"Texte où effectuer la recherche", "Expression régulière",
                "Sensible à la casse (par défaut : VRAI). "}},
    .english = {"RegexNombre_Eng",
                "REGEX.COUNT",
                "Text,Regular expression,Case sensitive",
                "Counts the matches of a regular expression in a string",
                {"Text containing the regular expression", "Regular expression",
                 "Case sensitive (default : TRUE). "}},
};

// The fifth P is the index, which comes before the case argument. The argument names, the help
// texts and the parameters of the exports follow the same order.
constexpr RegistrationRecord midRecord{
    .typeText = "PPPPP",
    .helpTopic = 64,
    .french = {"RegexStxt",
               "REGEX.STXT",
               "Texte,Expression régulière,Index,Maj-Min",
               "Extrait une sous-chaîne de caractères en utilisant les expressions régulières",
               {"Texte contenant la sous-chaîne", "Expression régulière",
                "Numéro de la sous-chaîne à renvoyer (par défaut : 1)",
                "Sensible à la casse (par défaut : VRAI). "}},
    .english = {"RegexStxt_Eng",
                "REGEX.MID",
                "Text,Regular expression,Index,Case sensitive",
                "Returns a substring matching the given regular expression",
                {"Text string containing the substring to extract", "Regular expression",
                 "Index of the substring (default : 1)", "Case sensitive (default : TRUE). "}},
};

constexpr RegistrationRecord findRecord{
    .typeText = "PPPPP",
    .helpTopic = 65,
    .french = {"RegexTrouve",
               "REGEX.TROUVE",
               "Texte,Expression régulière,Index,Maj-Min",
               "Renvoie la position d'une expression régulière dans un texte",
               {"Texte contenant l'expression régulière", "Expression régulière",
                "Numéro de la sous-chaîne à chercher (par défaut : 1)",
                "Sensible à la casse (par défaut : VRAI). "}},
    .english = {"RegexTrouve_Eng",
                "REGEX.FIND",
                "Text,Regular expression,Index,Case sensitive",
                "Returns the position of a regular expression in a text (first character)",
                {"Text containing the substring", "Regular expression",
                 "Index of the substring (default : 1)", "Case sensitive (default : TRUE). "}},
};

constexpr RegistrationRecord lenRecord{
    .typeText = "PPPPP",
    .helpTopic = 66,
    .french = {"RegexNbCar",
               "REGEX.NBCAR",
               "Texte,Expression régulière,Index,Maj-Min",
               "Renvoie le nombre de caractères d'une expression régulière trouvée dans un texte",
               {"Texte contenant l'expression régulière", "Expression régulière",
                "Numéro de la sous-chaîne à chercher (par défaut : 1)",
                "Sensible à la casse (par défaut : VRAI). "}},
    .english = {"RegexNbCar_Eng",
                "REGEX.LEN",
                "Text,Regular expression,Index,Case sensitive",
                "Returns the length of a substring matching a regular expression",
                {"Text containing the substring", "Regular expression",
                 "Index of the substring (default : 1)", "Case sensitive (default : TRUE). "}},
};

/// Position 0 and no text when there is no such match.
struct ChosenMatch {
    // Counted from 1, as worksheet functions do: a match at offset 0 has position 1, which leaves
    // 0 free for no match.
    std::size_t position = 0;
    // Views the subject of the search, so it must not outlive the RegexSearch or the element that
    // was searched.
    std::string_view text;
};

/// A negative index counts from the last match, and gives nothing if it reaches before the first.
std::optional<ChosenMatch> ChooseMatch(const RegexSearch& search, const XLOPER& indexElement) {
    // PCRE uses a third of the vector as workspace, which leaves 33 pairs: the match and 32
    // groups. Only the pair of the whole match is read here, so a pattern with more groups works
    // too. The vector can be local because the result views the subject and not the offsets.
    OffsetVector offsets;
    std::int64_t index = ReadInteger(indexElement, 1);
    if (index < 0) {
        // With 3 matches, -1 becomes 3, the last one, and -3 becomes 1. -4 becomes 0 and gives
        // nothing, as does any negative index when there is no match at all. This costs one pass
        // over the subject to count and another to reach the match.
        index += search.regex.CountMatches(search.subject, offsets) + 1;
        if (index <= 0) return std::nullopt;
    }
    // `index` counts down the matches still to pass, so the wanted one is reached at 1. An index
    // of 0 skips the loop and is treated as a match that does not exist.
    for (std::size_t from = 0; index > 0; --index) {
        const auto match = search.regex.Find(search.subject, from, offsets);
        if (!match) break;
        if (index == 1) return ChosenMatch{match->Start() + 1, match->Text()};
        // Read before the next Find overwrites the offsets that `match` views.
        from = match->End();
    }
    // Not the same as nullopt: an index after the last match gives position 0 and length 0, while
    // a negative one that reaches too far makes the callers write an empty text.
    return ChosenMatch{};
}

void RegCompElement(XLOPER& cell, const XLOPER& text, const XLOPER& pattern,
                    const XLOPER& caseSensitive) {
    const RegexSearch search = ReadSearch(text, pattern, caseSensitive);
    OffsetVector offsets;
    // One match settles it. Empty matches do not count, so "a*" is FALSE for "bbb".
    cell = MakeBoolean(search.regex.Find(search.subject, 0, offsets).has_value());
}

void RegexNombreElement(XLOPER& cell, const XLOPER& text, const XLOPER& pattern,
                        const XLOPER& caseSensitive) {
    const RegexSearch search = ReadSearch(text, pattern, caseSensitive);
    OffsetVector offsets;
    // Matches do not overlap: "aa" is counted twice in "aaaa", not three times.
    cell = MakeNumber(static_cast<double>(search.regex.CountMatches(search.subject, offsets)));
}

void RegexStxtElement(XLOPER& cell, const XLOPER& text, const XLOPER& pattern, const XLOPER& index,
                      const XLOPER& caseSensitive) {
    const RegexSearch search = ReadSearch(text, pattern, caseSensitive);
    // `search` has to stay a named variable: it owns a converted subject, and the text of the
    // match views it.
    const auto match = ChooseMatch(search, index);
    // Both ways of finding nothing end in an empty text here, unlike in the two functions below.
    SetHeapText(cell, match ? match->text : "");
}

void RegexTrouveElement(XLOPER& cell, const XLOPER& text, const XLOPER& pattern,
                        const XLOPER& index, const XLOPER& caseSensitive) {
    const RegexSearch search = ReadSearch(text, pattern, caseSensitive);
    const auto match = ChooseMatch(search, index);
    // Text instead of a number, for a negative index that reaches before the first match. That is
    // why a function with a numeric result is run with TextOwner::AddIn.
    if (!match) return SetHeapText(cell, "");
    // 0 when the index lies after the last match or is 0 itself.
    cell = MakeNumber(static_cast<double>(match->position));
}

void RegexNbCarElement(XLOPER& cell, const XLOPER& text, const XLOPER& pattern, const XLOPER& index,
                       const XLOPER& caseSensitive) {
    const RegexSearch search = ReadSearch(text, pattern, caseSensitive);
    const auto match = ChooseMatch(search, index);
    if (!match) return SetHeapText(cell, "");
    // The length in bytes, which are characters in a single-byte code page. It is 0 when the index
    // lies after the last match.
    cell = MakeNumber(static_cast<double>(match->text.size()));
}

// Runs a worker for each element of its arguments. The pointers are passed on in the order given,
// which must be that of the worker's parameters after `cell`. `texts` has to suit what the worker
// writes: AddIn for those that call SetHeapText, None for those that write only a number or a
// boolean.
template <class Worker, class... Arguments>
XLOPER* SearchEach(Worker worker, TextOwner texts, const Arguments*... arguments) {
    return Guarded([&] { return ElementWise(XlResult, texts, worker, *arguments...); });
}

}  // namespace

XLL_EXPORT(XLOPER*)
RegComp(const XLOPER* text, const XLOPER* pattern, const XLOPER* caseSensitive) {
    // The worker writes nothing but a boolean, so there is no text to own.
    return SearchEach(RegCompElement, TextOwner::None, text, pattern, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexNombre(const XLOPER* text, const XLOPER* pattern, const XLOPER* caseSensitive) {
    return SearchEach(RegexNombreElement, TextOwner::None, text, pattern, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexNombre_Eng(const XLOPER* text, const XLOPER* pattern, const XLOPER* caseSensitive) {
    // The English exports only forward, so that both names give the same result and a change is
    // made in one place.
    return RegexNombre(text, pattern, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexStxt(const XLOPER* text, const XLOPER* pattern, const XLOPER* index,
          const XLOPER* caseSensitive) {
    // The index goes before the case argument, as in midRecord. All four arguments are XLOPERs, so
    // a swap would compile and go unnoticed.
    return SearchEach(RegexStxtElement, TextOwner::AddIn, text, pattern, index, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexStxt_Eng(const XLOPER* text, const XLOPER* pattern, const XLOPER* index,
              const XLOPER* caseSensitive) {
    return RegexStxt(text, pattern, index, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexTrouve(const XLOPER* text, const XLOPER* pattern, const XLOPER* index,
            const XLOPER* caseSensitive) {
    // AddIn although the usual result is a number, because RegexTrouveElement can write an empty
    // text.
    return SearchEach(RegexTrouveElement, TextOwner::AddIn, text, pattern, index, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexTrouve_Eng(const XLOPER* text, const XLOPER* pattern, const XLOPER* index,
                const XLOPER* caseSensitive) {
    return RegexTrouve(text, pattern, index, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexNbCar(const XLOPER* text, const XLOPER* pattern, const XLOPER* index,
           const XLOPER* caseSensitive) {
    // AddIn for the same reason as in RegexTrouve: a negative index can end in an empty text.
    return SearchEach(RegexNbCarElement, TextOwner::AddIn, text, pattern, index, caseSensitive);
}

XLL_EXPORT(XLOPER*)
RegexNbCar_Eng(const XLOPER* text, const XLOPER* pattern, const XLOPER* index,
               const XLOPER* caseSensitive) {
    return RegexNbCar(text, pattern, index, caseSensitive);
}

// One export serves both languages here, while each record below names two.
void RegisterRegComp() { SwitchedRegistration(compRecord, VbMacroType()); }
void RegisterRegexNombre() { TwinRegistration(countRecord); }
void RegisterRegexStxt() { TwinRegistration(midRecord); }
void RegisterRegexTrouve() { TwinRegistration(findRecord); }
void RegisterRegexNbCar() { TwinRegistration(lenRecord); }
