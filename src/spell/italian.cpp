// Numbers in Italian. The tens lose their final vowel before "uno" only.
#include "spell/speller.h"

namespace {

// Spells one group of three digits at a time in Italian. SpellItalian gives Spell the words for
// zero and one and the function that appends a group's words and its scale word. The unit words
// have no final blank, so that "mila" can join them.
constexpr ZeroAndOne zeroAndOne{.zero = "zero ", .one = "uno "};

constexpr Word UnitWords[] = {
    "",         "uno",    "due",         "tre",      "quattro",
    "cinque",   "sei",    "sette",       "otto",     "nove",
    "dieci",    "undici", "dodici",      "tredici",  "quattordici",
    "quindici", "sedici", "diciassette", "diciotto", "diciannove",
};
constexpr Word TenWords[] = {
    "", "", "vent", "trent", "quarant", "cinquant", "sessant", "settant", "ottant", "novant",
};
constexpr Word HundredWords[] = {
    "",          "cento ",      "duecento ",  "trecento ",  "quattrocento ", "cinquecento ",
    "seicento ", "settecento ", "ottocento ", "novecento ",
};
constexpr Word ScaleWords[] = {"", "", "milion", "miliard", "bilion"};

void SpellItalianGroup(std::string& text, const Group& group) {
    if (group.IsOneThousand()) return AppendWords(text, "mille ");

    AppendWords(text, HundredWords[group.hundreds]);
    if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else {
        AppendWords(text, TenWords[group.tens]);
        // The tens are stored without their vowel: 21 is "vent" and "uno", 28 is "vent", "i" and
        // "otto", and 30 is "trent" and "a" with an empty unit.
        if (group.units != 1) AppendWords(text, group.tens == 2 ? Word("i") : Word("a"));
        AppendWords(text, UnitWords[group.units]);
    }
    if (group.scale == Ones) return;

    // "duemila" is one word; every other scale word stands apart.
    const bool joined = group.scale == Thousands && group.value < 10;
    // 12,000 needs the blank for "dodici mila ", but 200,000 already has one after "duecento ".
    if (!joined && !text.ends_with(' ')) AppendWords(text, " ");
    if (group.scale == Thousands) {
        AppendWords(text, "mila ");
    } else if (group.scale == ThousandMillions) {
        // "miliardo" ends in "o" in the singular, "milione" and "bilione" in "e".
        AppendWords(text, ScaleWords[group.scale], group.Agree("o ", "i "));
    } else {
        AppendWords(text, ScaleWords[group.scale], group.Agree("e ", "i "));
    }
}

}  // namespace

void SpellItalian(SpellState& state) { Spell(state, zeroAndOne, SpellItalianGroup); }
