/*
 * Cuts a whole number into groups of three digits and hands those that are not 0 to a language's
 * group speller, highest first. Spell writes 0 and 1 itself and sends larger values through
 * WalkGroups, so SpellGroup must already be the scale of SpellValue. All words are appended to the
 * text that is there.
 */
#include "spell/speller.h"

namespace {

constexpr std::int64_t groupBase = 1000;

// One factor of 1000 per step above Ones: Millions gives 1000 * 1000 * 1.
std::int64_t FactorOf(int scale) { return scale == Ones ? 1 : groupBase * FactorOf(scale - 1); }

}  // namespace

void AppendWords(std::string& text, const Word& first, const Word& second, const Word& third) {
    text.append(first.view()).append(second.view()).append(third.view());
}

void WalkGroups(std::string& text, std::int64_t value, Scale topScale, std::int64_t factor,
                const GroupSpeller& spellGroup) {
    for (int scale = topScale; scale >= Ones; --scale, factor /= groupBase) {
        // 2,005,000 from Millions gives 2, then 5, then 0, which is skipped.
        const int digits = static_cast<int>(value / factor % groupBase);
        if (digits == 0) continue;
        const Group group{
            .value = digits,
            .hundreds = digits / 100,
            .rest = digits % 100,
            .tens = digits / 10 % 10,
            .units = digits % 10,
            .scale = static_cast<Scale>(scale),
            .topScale = topScale,
            .below = value % factor,
        };
        spellGroup(text, group);
    }
}

Scale TopScaleOf(std::int64_t value) {
    int scale = Ones;
    for (; value >= groupBase; value /= groupBase) ++scale;
    return static_cast<Scale>(scale);
}

std::int64_t WholeNumberUpTo(std::int64_t highest, double number) {
    // The limit is one above `highest` because a fraction is cut off: 99.7 passes for 99. NaN
    // fails both comparisons.
    const bool inRange = number >= 0 && number < static_cast<double>(highest + 1);
    if (!inRange) Fail(xlerrValue);
    return static_cast<std::int64_t>(number);
}

void Spell(SpellState& state, const ZeroAndOne& words, const GroupSpeller& spellGroup) {
    std::string& text = state.ResultText;
    const std::string& genderWord = state.GenderWords[state.SpellPart];
    if (state.SpellValue > 1) {
        WalkGroups(text, state.SpellValue, state.SpellGroup, FactorOf(state.SpellGroup),
                   spellGroup);
    } else if (state.SpellValue == 0) {
        AppendWords(text, words.zero);
    } else if (words.gendered && !genderWord.empty()) {
        // The user's word comes without the blank that a Word carries.
        text += genderWord + ' ';
    } else {
        AppendWords(text, words.one);
    }
}
