// Numbers in French. France, Belgium and Switzerland differ from 70 to 99.
#include "spell/speller.h"

namespace {

constexpr ZeroAndOne zeroAndOne{.zero = "zéro ", .one = "un "};

constexpr Word UnitWords[] = {
    "",          "un ",     "deux ",  "trois ",    "quatre ",   "cinq ",     "six ",
    "sept ",     "huit ",   "neuf ",  "dix ",      "onze ",     "douze ",    "treize ",
    "quatorze ", "quinze ", "seize ", "dix-sept ", "dix-huit ", "dix-neuf ",
};
constexpr Word TenWords[] = {
    "",          "",         "vingt",    "trente",   "quarante",
    "cinquante", "soixante", "septante", "huitante", "nonante",
};
constexpr Word ScaleWords[] = {"", "", "million", "milliard", "billion"};

enum class Variant { France, Belgium, Switzerland };

/// A multiple of "cent" or "vingt" that ends its group is a plural, except before "mille".
Word FinalEnding(const Group& group) { return group.scale == Thousands ? Word(" ") : Word("s "); }

/// From 20 to 99.
void SpellTens(std::string& text, const Group& group, Variant variant) {
    const bool inFrance = variant == Variant::France;
    if (inFrance && group.rest == 71) {
        AppendWords(text, "soixante et onze ");
    } else if (inFrance && group.tens == 7) {
        AppendWords(text, "soixante-", UnitWords[group.rest - 60]);
    } else if (variant != Variant::Switzerland && group.rest == 80) {
        AppendWords(text, "quatre-vingt", FinalEnding(group));
    } else if ((variant != Variant::Switzerland && group.tens == 8) ||
               (inFrance && group.tens == 9)) {
        AppendWords(text, "quatre-vingt-", UnitWords[group.rest - 80]);
    } else if (group.units == 0) {
        AppendWords(text, TenWords[group.tens], " ");
    } else if (group.units == 1) {
        AppendWords(text, TenWords[group.tens], " et un ");
    } else {
        AppendWords(text, TenWords[group.tens], "-", UnitWords[group.units]);
    }
}

void SpellFrenchGroup(std::string& text, const Group& group, Variant variant) {
    if (group.IsOneThousand()) return AppendWords(text, "mille ");

    if (group.hundreds == 1) AppendWords(text, "cent ");
    if (group.hundreds > 1) {
        const Word ending = group.rest == 0 ? FinalEnding(group) : Word(" ");
        AppendWords(text, UnitWords[group.hundreds], "cent", ending);
    }

    if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else {
        SpellTens(text, group, variant);
    }

    if (group.scale == Thousands) AppendWords(text, "mille ");
    if (group.scale >= Millions) AppendWords(text, ScaleWords[group.scale], group.Agree(" ", "s "));
}

void SpellFrench(SpellState& state, Variant variant) {
    Spell(state, zeroAndOne, [variant](std::string& text, const Group& group) {
        SpellFrenchGroup(text, group, variant);
    });
}

}  // namespace

void SpellFrenchStd(SpellState& state) { SpellFrench(state, Variant::France); }
void SpellFrenchBelgian(SpellState& state) { SpellFrench(state, Variant::Belgium); }
void SpellFrenchSwiss(SpellState& state) { SpellFrench(state, Variant::Switzerland); }
