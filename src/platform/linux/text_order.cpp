// Stands in for Windows' text order: symbols, then digits, then letters; among equal letters the
// accents decide, then the case; hyphens and apostrophes count last of all.
#include <array>

#include "platform/cp1252.h"
#include "platform/system.h"

namespace platform {
namespace {

/// Each letter with its accented forms, in their order.
constexpr std::u32string_view accentedLetters[] = {
    U"aáàâäãå", U"cç", U"dð", U"eéèêë", U"iíìîï", U"nñ", U"oóòôöõø", U"sš", U"uúùûü", U"yýÿ", U"zž",
};

/// The letters that count as two.
constexpr std::u32string_view ligatures[] = {U"æae", U"œoe", U"ßss", U"þth"};

constexpr int ignored = -1;

struct Weight {
    int letter = 0;
    int secondLetter = 0;
    int accent = 0;
    bool upperCase = false;
};

constexpr int LetterWeight(char32_t letter) { return 0x100 + static_cast<int>(letter); }

constexpr Weight WeightOf(char character) {
    const char lower = cp1252::ToLower(character);
    const char32_t codePoint = cp1252::ToUnicode(lower);
    const bool upperCase = lower != character;
    for (const std::u32string_view forms : accentedLetters) {
        const std::size_t accent = forms.find(codePoint);
        if (accent == std::u32string_view::npos) continue;
        return {LetterWeight(forms[0]), 0, static_cast<int>(accent), upperCase};
    }
    for (const std::u32string_view ligature : ligatures) {
        if (ligature[0] != codePoint) continue;
        return {LetterWeight(ligature[1]), LetterWeight(ligature[2]), 0, upperCase};
    }
    if (cp1252::IsLetter(character) || (character >= '0' && character <= '9')) {
        return {LetterWeight(codePoint), 0, 0, upperCase};
    }
    if (character == '-' || character == '\'') return {.letter = ignored};
    return {.letter = static_cast<unsigned char>(character)};
}

constexpr auto weights = [] {
    std::array<Weight, 256> table;
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = WeightOf(static_cast<char>(byte));
    }
    return table;
}();

/// Reads a text letter by letter, at one level of comparison.
class WeightReader {
public:
    WeightReader(std::string_view text, int (*level)(const Weight&)) : text_(text), level_(level) {}

    /// Below every weight at the end of the text.
    int Next() {
        while (!text_.empty()) {
            Weight weight = weights[static_cast<unsigned char>(text_.front())];
            if (inLigature_) weight.letter = weight.secondLetter;
            inLigature_ = !inLigature_ && weight.secondLetter != 0;
            if (!inLigature_) text_.remove_prefix(1);
            if (weight.letter != ignored) return level_(weight);
        }
        return -1;
    }

private:
    std::string_view text_;
    int (*level_)(const Weight&);
    bool inLigature_ = false;
};

int CompareLevel(std::string_view left, std::string_view right, int (*level)(const Weight&)) {
    WeightReader leftReader(left, level);
    WeightReader rightReader(right, level);
    while (true) {
        const int leftWeight = leftReader.Next();
        const int rightWeight = rightReader.Next();
        if (leftWeight != rightWeight || leftWeight < 0) return leftWeight - rightWeight;
    }
}

/// The text whose first differing hyphen or apostrophe comes later, or never, is the smaller.
int CompareIgnored(std::string_view left, std::string_view right) {
    for (std::size_t from = 0;;) {
        const std::size_t inLeft = left.find_first_of("-'", from);
        const std::size_t inRight = right.find_first_of("-'", from);
        if (inLeft != inRight) return inLeft > inRight ? -1 : 1;
        if (inLeft == std::string_view::npos) return 0;
        if (left[inLeft] != right[inRight]) return left[inLeft] - right[inRight];
        from = inLeft + 1;
    }
}

}  // namespace

int CompareText(std::string_view left, std::string_view right) {
    int order = CompareLevel(left, right, [](const Weight& w) { return w.letter; });
    if (order == 0) order = CompareLevel(left, right, [](const Weight& w) { return w.accent; });
    if (order == 0) order = CompareLevel(left, right, [](const Weight& w) { return +w.upperCase; });
    return order != 0 ? order : CompareIgnored(left, right);
}

}  // namespace platform
