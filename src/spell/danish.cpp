// Numbers in Danish. The units come before the tens.
#include "spell/speller.h"

namespace {

constexpr ZeroAndOne zeroAndOne{.zero = "nul ", .one = "en "};

constexpr Word UnitWords[] = {
    "",   "en",     "to",   "tre",     "fire",    "fem",    "seks",    "syv",    "otte",  "ni",
    "ti", "elleve", "tolv", "tretten", "fjorten", "femten", "seksten", "sytten", "atten", "nitten",
};
constexpr Word TenWords[] = {
    "", "", "tyve", "tredive", "fyrre", "halvtreds", "tres", "halvfjerds", "firs", "halvfems",
};
constexpr Word ScaleWords[] = {"", "tusind", "million", "milliard", "billion"};

void SpellDanishGroup(std::string& text, const Group& group) {
    if (group.hundreds == 1) AppendWords(text, "et hundred ");
    if (group.hundreds > 1) AppendWords(text, UnitWords[group.hundreds], " hundred ");
    if (group.rest != 0 && group.RestIsPreceded()) AppendWords(text, "og ");

    if (group.rest == 1 && group.scale == Thousands) {
        AppendWords(text, "et ");
    } else if (group.rest >= 20) {
        if (group.units != 0) AppendWords(text, UnitWords[group.units], "og");
        AppendWords(text, TenWords[group.tens], " ");
    } else if (group.rest != 0) {
        AppendWords(text, UnitWords[group.rest], " ");
    }

    if (group.scale == Thousands) AppendWords(text, ScaleWords[group.scale], " ");
    if (group.scale >= Millions) {
        AppendWords(text, ScaleWords[group.scale], group.Agree(" ", "er "));
    }
}

}  // namespace

void SpellDanish(SpellState& state) { Spell(state, zeroAndOne, SpellDanishGroup); }
