// Numbers in Norwegian. The tens come before the units.
#include "spell/speller.h"

namespace {

// Spells one group of three digits at a time in Norwegian. SpellNorwegian gives Spell the words
// for zero and one and the function for a group, which appends hundreds, rest and scale word in
// that order.
constexpr ZeroAndOne zeroAndOne{.zero = "null ", .one = "ett "};

constexpr Word UnitWords[] = {
    "",         "en ",     "to ",      "tre ",    "fire ",   "fem ",    "seks ",
    "syv ",     "åtte ",   "ni ",      "ti ",     "elleve ", "tolv ",   "tretten ",
    "fjorten ", "femten ", "seksten ", "sytten ", "atten ",  "nitten ",
};
constexpr Word TenWords[] = {
    "", "", "tjue", "tretti", "førti", "femti", "seksti", "søtti", "åtti", "nitti",
};
constexpr Word ScaleWords[] = {"", "", "million", "milliard", "billion"};

void SpellNorwegianGroup(std::string& text, const Group& group) {
    if (group.hundreds == 1) AppendWords(text, "ett hundre ");
    if (group.hundreds > 1) AppendWords(text, UnitWords[group.hundreds], "hundre ");
    if (group.rest != 0 && group.RestIsPreceded()) AppendWords(text, "og ");

    if (group.IsOneThousand()) {
        // "tusen" takes "ett", whereas one million takes the "en " of the unit table.
        AppendWords(text, "ett ");
    } else if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else if (group.units == 0) {
        AppendWords(text, TenWords[group.tens], " ");
    } else {
        // The tens have no final blank, so the units join them: 21 is "tjueen ". Round tens get
        // their blank above.
        AppendWords(text, TenWords[group.tens], UnitWords[group.units]);
    }

    if (group.scale == Thousands) AppendWords(text, "tusen ");
    if (group.scale >= Millions) {
        AppendWords(text, ScaleWords[group.scale], group.Agree(" ", "er "));
    }
}

}  // namespace

void SpellNorwegian(SpellState& state) { Spell(state, zeroAndOne, SpellNorwegianGroup); }
