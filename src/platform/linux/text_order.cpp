// Stands in for Windows' text order: symbols, then digits, then letters; among equal letters the
// accents decide, then the case; hyphens and apostrophes count last of all. Control characters and
// raised digits are only roughly in their places.
#include <array>
#include <utility>
#include <vector>

#include "platform/cp1252.h"
#include "platform/system.h"

namespace platform {
namespace {

/// The characters that differ at the first level, in their order. Any not placed here or in the
/// tables below come before them.
constexpr std::u32string_view alphabet =
    U" \u00A0\t\n\v\f\r!\"#$%&()*,./:;?@[\\]^_`{|}~¡¦¨¯´¸¿˜‘’‚“”„‹›¢£¤¥€+<=>±«»×÷§©¬®°µ¶·…†‡•‰"
    U"0¼½¾123456789abcdefghijklmnopqrst™uvwxyz";

/// Each letter with its accented forms, in their order.
constexpr std::u32string_view accentedLetters[] = {
    U"^ˆ", U"1¹",    U"2²", U"3³",       U"aªáàâäãå", U"cç",    U"dð",  U"eéèêë",
    U"fƒ", U"iíìîï", U"nñ", U"oºóòôöõø", U"sš",       U"uúùûü", U"yýÿ", U"zž",
};

/// The letters that count as two.
constexpr std::u32string_view ligatures[] = {U"æae", U"œoe", U"ßss", U"þth"};

/// These only break ties, in this order.
constexpr std::u32string_view tieBreakers = U"'-–—";

constexpr int ignored = -1;

struct Weight {
    int letter = 0;
    int secondLetter = 0;
    int accent = 0;
    bool upperCase = false;
    std::size_t tieBreaker = 0;
};

constexpr int LetterWeight(char32_t letter) {
    const std::size_t place = alphabet.find(letter);
    return static_cast<int>(place == std::u32string_view::npos ? letter : 0x100 + place);
}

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
    const std::size_t tieBreaker = tieBreakers.find(codePoint);
    if (tieBreaker != std::u32string_view::npos) return {ignored, 0, 0, false, tieBreaker};
    return {LetterWeight(codePoint), 0, 0, upperCase};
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

/// Each hyphen or apostrophe, after the negated count of the letters before it: the text in which
/// one comes later, or never, is the smaller.
std::vector<std::pair<int, std::size_t>> TieBreakersOf(std::string_view text) {
    std::vector<std::pair<int, std::size_t>> found;
    int letters = 0;
    for (const char character : text) {
        const Weight& weight = weights[static_cast<unsigned char>(character)];
        if (weight.letter == ignored) {
            found.emplace_back(-letters, weight.tieBreaker);
        } else {
            letters += weight.secondLetter != 0 ? 2 : 1;
        }
    }
    return found;
}

int CompareTieBreakers(std::string_view left, std::string_view right) {
    const auto inLeft = TieBreakersOf(left);
    const auto inRight = TieBreakersOf(right);
    return (inLeft > inRight) - (inLeft < inRight);
}

}  // namespace

int CompareText(std::string_view left, std::string_view right) {
    if (left == right) return 0;
    int order = CompareLevel(left, right, [](const Weight& w) { return w.letter; });
    if (order == 0) order = CompareLevel(left, right, [](const Weight& w) { return w.accent; });
    if (order == 0) order = CompareLevel(left, right, [](const Weight& w) { return +w.upperCase; });
    return order != 0 ? order : CompareTieBreakers(left, right);
}

}  // namespace platform
