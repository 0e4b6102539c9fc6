// Numbers in Portuguese, on the short scale.
#include "spell/speller.h"

namespace {

// Spells one group of three digits at a time in Portuguese. SpellPortuguese gives Spell the words
// for zero and one and the function for a group, which places "e" between hundreds, tens and units
// and adds the scale word last.
constexpr ZeroAndOne zeroAndOne{.zero = "zero ", .one = "um "};

constexpr Word UnitWords[] = {
    "",          "um ",     "dois ",      "três ",      "quatro ",  "cinco ",    "seis ",
    "sete ",     "oito ",   "nove ",      "dez ",       "onze ",    "doze ",     "treze ",
    "quatorze ", "quinze ", "dezasseis ", "dezassete ", "dezoito ", "dezanove ",
};
constexpr Word TenWords[] = {
    "",           "",          "vinte ",   "trinta ",  "quarenta ",
    "cinquenta ", "sessenta ", "setenta ", "oitenta ", "noventa ",
};
constexpr Word HundredWords[] = {
    "",
    "cento ",
    "duzentos ",
    "trezentos ",
    "quatrocentos ",
    "quinhentos ",
    "seiscentos ",
    "setecentos ",
    "oitocentos ",
    "novecentos ",
};
constexpr Word ScaleWords[] = {"", "", "milh", "bili", "trili"};

void SpellPortugueseGroup(std::string& text, const Group& group) {
    // One thousand is "mil" alone, without "um".
    if (group.IsOneThousand()) return AppendWords(text, "mil ");

    // Below a million, "mil e duzentos" and "mil e cinco", but "mil duzentos e cinco".
    const bool hundredsAndRest = group.hundreds != 0 && group.rest != 0;
    if (group.topScale == Thousands && group.scale == Ones && !hundredsAndRest) {
        AppendWords(text, "e ");
    }

    // Only exactly 100 is "cem ". 101 takes "cento " from the table and becomes "cento e um ".
    AppendWords(text, group.value == 100 ? Word("cem ") : HundredWords[group.hundreds]);
    if (hundredsAndRest) AppendWords(text, "e ");
    if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else {
        AppendWords(text, TenWords[group.tens]);
        // 42 is "quarenta e dois ", while 40 ends after the tens.
        if (group.units != 0) AppendWords(text, "e ", UnitWords[group.units]);
    }

    if (group.scale == Thousands) AppendWords(text, "mil ");
    if (group.scale >= Millions) {
        // The scale words are stems that take their ending here: "milhão" or "milhões". "mil" does
        // not change and is written above.
        AppendWords(text, ScaleWords[group.scale], group.Agree("ão ", "ões "));
    }
}

}  // namespace

void SpellPortuguese(SpellState& state) { Spell(state, zeroAndOne, SpellPortugueseGroup); }
