// Numbers in Swedish. Below a million they are one word.
#include "spell/speller.h"

namespace {

// These end with a blank because they stand alone. The group speller never gets a whole number of
// 0 or 1.
constexpr ZeroAndOne zeroAndOne{.zero = "noll ", .one = "ett "};

constexpr Word UnitWords[] = {
    "",    "ett",  "två",  "tre",     "fyra",    "fem",    "sex",    "sju",     "åtta",  "nio",
    "tio", "elva", "tolv", "tretton", "fjorton", "femton", "sexton", "sjutton", "arton", "nitton",
};
constexpr Word TenWords[] = {
    "", "", "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio",
};
constexpr Word ScaleWords[] = {"", "", "miljon", "miljard", "biljon"};

void SpellSwedishGroup(std::string& text, const Group& group) {
    // Holds after higher groups too: 1,001,000 ends in "tusen", not "etttusen".
    if (group.IsOneThousand()) return AppendWords(text, "tusen");

    // A number starts with "hundra", but goes on with "etthundra".
    if (group.hundreds > 1 || group.scale != group.topScale) {
        // Without hundreds this adds the empty word at index 0.
        AppendWords(text, UnitWords[group.hundreds]);
    }
    if (group.hundreds > 0) AppendWords(text, "hundra");

    // The larger scale words take "en", where a final 1 takes "ett".
    if (group.value == 1 && group.scale >= Millions) {
        AppendWords(text, "en");
    } else if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else {
        // 21 gives "tjugoett", without a blank between the parts.
        AppendWords(text, TenWords[group.tens], UnitWords[group.units]);
    }

    if (group.scale == Thousands) AppendWords(text, "tusen");
    if (group.scale >= Millions) {
        // Only here do blanks enter a group: 2,000,000 gives "två miljoner ", and 1,000,000 "en
        // miljon ".
        AppendWords(text, " ", ScaleWords[group.scale], group.Agree(" ", "er "));
    }
}

}  // namespace

void SpellSwedish(SpellState& state) { Spell(state, zeroAndOne, SpellSwedishGroup); }
