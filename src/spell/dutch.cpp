// Numbers in Dutch. The units come before the tens.
#include "spell/speller.h"

namespace {

constexpr ZeroAndOne zeroAndOne{.zero = "nul ", .one = "één ", .gendered = false};

constexpr Word UnitWords[] = {
    "",         "een",      "twee",    "drie",      "vier",     "vijf",      "zes",
    "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",    "dertien",
    "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien",
};
constexpr Word TenWords[] = {
    "", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig",
};
constexpr Word ScaleWords[] = {"", "", "miljoen", "miljard", "biljoen"};

void SpellRest(std::string& text, const Group& group) {
    if (group.rest < 20) {
        if (group.rest < 10 && group.RestIsPreceded()) AppendWords(text, "en ");
        AppendWords(text, UnitWords[group.rest]);
    } else if (group.units == 0) {
        AppendWords(text, TenWords[group.tens]);
    } else if (group.units == 2 || group.units == 3) {
        AppendWords(text, UnitWords[group.units], "ën", TenWords[group.tens]);
    } else {
        AppendWords(text, UnitWords[group.units], "en", TenWords[group.tens]);
    }
}

void SpellDutchGroup(std::string& text, const Group& group) {
    if (group.IsOneThousand()) return AppendWords(text, "duizend ");

    const bool severalWords = group.hundreds != 0 && group.rest != 0;
    if (group.hundreds > 1) AppendWords(text, UnitWords[group.hundreds]);
    if (group.hundreds > 0) AppendWords(text, "honderd");
    if (severalWords) AppendWords(text, " ");
    if (group.rest != 0) SpellRest(text, group);

    if (group.scale == Thousands) {
        AppendWords(text, severalWords ? Word(" duizend ") : Word("duizend "));
    }
    if (group.scale >= Millions) AppendWords(text, " ", ScaleWords[group.scale], " ");
}

}  // namespace

void SpellDutch(SpellState& state) { Spell(state, zeroAndOne, SpellDutchGroup); }
