// Numbers in English, on the short scale and without "and".
#include "spell/speller.h"

namespace {

constexpr ZeroAndOne zeroAndOne{.zero = "zero ", .one = "one ", .gendered = false};

constexpr Word UnitWords[] = {
    "",          "one ",     "two ",     "three ",     "four ",     "five ",     "six ",
    "seven ",    "eight ",   "nine ",    "ten ",       "eleven ",   "twelve ",   "thirteen ",
    "fourteen ", "fifteen ", "sixteen ", "seventeen ", "eighteen ", "nineteen ",
};
constexpr Word TenWords[] = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
};
constexpr Word ScaleWords[] = {"", "thousand ", "million ", "billion ", "trillion "};

void SpellEnglishGroup(std::string& text, const Group& group) {
    if (group.hundreds != 0) AppendWords(text, UnitWords[group.hundreds], "hundred ");

    if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else if (group.units == 0) {
        AppendWords(text, TenWords[group.tens], " ");
    } else {
        AppendWords(text, TenWords[group.tens], "-", UnitWords[group.units]);
    }

    AppendWords(text, ScaleWords[group.scale]);
}

}  // namespace

void SpellEnglish(SpellState& state) { Spell(state, zeroAndOne, SpellEnglishGroup); }
