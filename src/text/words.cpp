// NB.MOTS / WORDCOUNT and STEXTE / WMID: counting and extracting words.
#include <algorithm>
#include <vector>

#include "frame/registration.h"
#include "frame/result.h"
#include "text/text.h"

namespace {

// C passes a text as a null-terminated string, which is why Nbmots takes char pointers.
constexpr RegistrationRecord countRecord{
    .typeText = "PCC",
    .helpTopic = 14,
    .french = {"Nbmots",
               "NB.MOTS",
               "Texte,Séparateurs",
               "Renvoie le nombre de mots contenus dans un texte",
               {"Texte", "Caractères servant de séparateurs (chaîne) - par défaut : espace. "}},
    .english = {"Nbmots_Eng",
                "WORDCOUNT",
                "Text,Separators",
                "Returns the number of words in a string of characters.",
                {"Text", "Word separator(s) - default : space. "}},
};

constexpr RegistrationRecord midRecord{
    .typeText = "PCIIC",
    .helpTopic = 12,
    .french = {"STexte",
               "STEXTE",
               "Texte,Position,Nb mots,Separateurs",
               "Renvoie un mot ou groupe de mots situé à une certaine position dans un texte",
               {"Texte d'origine",
                "Position du premier mot à extraire (défaut = 1).\n"
                "Si Position  < 0, extrait à partir de la droite",
                "Nombre de mots à extraire (par défaut : nombre de mots restants)",
                "Caractères servant de séparateurs (chaîne) - par défaut : espace. "}},
    .english =
        {"STexte_Eng",
         "WMID",
         "Text,Start,Word count,Separators",
         "Extracts a word or a group of word from a text.",
         {"Source text",
          "Position of the first word (defaut = 1). \n"
          "If Start < 0, counts the words from right to left",
          "Length of the returned substring (number of words) (default : all remaining words)",
          "Word separators (string) - default : space. "}},
};

// Both limits are inclusive: Nbmots still takes 254 characters and STexte 253, and one more gives
// #VALUE!.
constexpr std::size_t longestToCount = 254;
constexpr std::size_t longestToExtractFrom = 253;

/// Each character of `separators` separates words; without any, a blank does.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    if (separators.empty()) separators = " ";
    std::vector<std::string_view> words;
    // Runs of separators yield no empty words. With separators ", " the text "a, b" gives "a" from
    // 0 to 1, then the search skips to 3 and gives "b". A text of separators alone gives no words.
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // Behind the last word no separator is found, and the minimum turns npos into the length
        // of the text.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        // The words are views into the text, not copies. They are valid only as long as it is, and
        // TextSpanning relies on their lying in one buffer.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

/// Up to `count` words from word `start` on, leftwards if `start` is negative; 0 takes them all.
std::span<const std::string_view> ChooseWords(std::span<const std::string_view> words, int start,
                                              std::size_t count) {
    // Start 0 means the same as 1, and -1 is the last word; neither skips anything.
    const std::size_t skipped = start == 0 ? 0 : std::abs(start) - 1;
    // A start beyond the words is no error: STexte then returns an empty text.
    if (skipped >= words.size()) return {};
    const std::size_t remaining = words.size() - skipped;
    const std::size_t taken = count == 0 ? remaining : std::min(count, remaining);
    // The words keep their order in the text even when counted from the right. With five words,
    // start -2 and count 2, one is skipped, four remain and the result begins at index 2: the
    // third and fourth words.
    return words.subspan(start < 0 ? remaining - taken : skipped, taken);
}

/// Consecutive words of one text, with the separators between them.
std::string_view TextSpanning(std::span<const std::string_view> words) {
    if (words.empty()) return "";
    // Runs from the start of the first word to the end of the last, so "a,,b" keeps both commas.
    return {words.front().data(), words.back().data() + words.back().size()};
}

}  // namespace

XLL_EXPORT(XLOPER*) Nbmots(const char* text, const char* separators) {
    return Guarded([&] {
        const std::string_view source = text;
        if (source.size() > longestToCount) Fail(xlerrValue);
        const std::size_t count = SplitWords(source, separators).size();
        // Words need a separator between them, so 254 characters hold at most 127 and the count
        // fits 16 bits.
        return ReturnValue(MakeInteger(static_cast<std::int16_t>(count)));
    });
}

XLL_EXPORT(XLOPER*) Nbmots_Eng(const char* text, const char* separators) {
    return Nbmots(text, separators);
}

XLL_EXPORT(XLOPER*)
STexte(const char* text, std::int16_t start, std::int16_t count, const char* separators) {
    return Guarded([&] {
        const std::string_view source = text;
        // Must come before ChooseWords, whose count is unsigned: -1 would become a huge number and
        // take all the remaining words.
        if (count < 0) Fail(xlerrNum);
        if (source.size() > longestToExtractFrom) Fail(xlerrValue);
        const std::vector<std::string_view> words = SplitWords(source, separators);
        return ReturnHeapText(TextSpanning(ChooseWords(words, start, count)));
    });
}

XLL_EXPORT(XLOPER*)
STexte_Eng(const char* text, std::int16_t start, std::int16_t count, const char* separators) {
    return STexte(text, start, count, separators);
}

void RegisterNbmots() { TwinRegistration(countRecord); }
void RegisterSTexte() { TwinRegistration(midRecord); }
