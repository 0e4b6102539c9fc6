// Numbers in Spanish, on the long scale. "Uno" keeps its full form before a scale word.
#include "spell/speller.h"

namespace {

// Spells one group of three digits at a time in Spanish. SpellSpanish gives Spell the words for
// zero and one and the function for a group, which has SpellDigits write the number and then adds
// the scale word.
constexpr ZeroAndOne zeroAndOne{.zero = "cero ", .one = "uno "};

constexpr Word UnitWords[] = {
    "",         "uno ",    "dos ",       "tres ",       "cuatro ",    "cinco ",      "seis ",
    "siete ",   "ocho ",   "nueve ",     "diez ",       "once ",      "doce ",       "trece ",
    "catorce ", "quince ", "dieciséis ", "diecisiete ", "dieciocho ", "diecinueve ",
};
constexpr Word TwentiesWords[] = {
    "veinte ",      "veintiuno ",  "veintidós ",   "veintitrés ", "veinticuatro ",
    "veinticinco ", "veintiséis ", "veintisiete ", "veintiocho ", "veintinueve ",
};
// The first three entries are empty because numbers below 30 come from the two tables above.
constexpr Word TenWords[] = {
    "",           "",         "",         "treinta ", "cuarenta ",
    "cincuenta ", "sesenta ", "setenta ", "ochenta ", "noventa ",
};
constexpr Word HundredWords[] = {
    "",
    "ciento ",
    "doscientos ",
    "trescientos ",
    "cuatrocientos ",
    "quinientos ",
    "seiscientos ",
    "setecientos ",
    "ochocientos ",
    "novecientos ",
};

void SpellDigits(std::string& text, const Group& group) {
    // Only exactly 100 is "cien ". 101 is "ciento uno ".
    if (group.value == 100) return AppendWords(text, "cien ");

    AppendWords(text, HundredWords[group.hundreds]);
    if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else if (group.tens == 2) {
        // The twenties are single words, looked up by their units: 22 is "veintidós ". From 30 on
        // "y" joins the two words, as in "treinta y dos ".
        AppendWords(text, TwentiesWords[group.units]);
    } else {
        AppendWords(text, TenWords[group.tens]);
        if (group.units != 0) AppendWords(text, "y ", UnitWords[group.units]);
    }
}

void SpellSpanishGroup(std::string& text, const Group& group) {
    const bool countsThousands = group.scale == Thousands || group.scale == ThousandMillions;
    // A single thousand is "mil " without a number before it, and 2,000 is "dos mil ". A single
    // million keeps its number.
    if (group.value > 1 || !countsThousands) SpellDigits(text, group);

    // Thousands of millions also take "mil " here. In 5,002,000,000 the group of millions then
    // supplies "millones ".
    if (countsThousands) AppendWords(text, "mil ");
    if (group.scale == Millions) AppendWords(text, group.Agree("millón ", "millones "));
    if (group.scale == MillionMillions) AppendWords(text, group.Agree("billón ", "billones "));

    // "cinco mil millones": no group of millions follows that would write the word.
    if (group.scale == ThousandMillions && group.below < 1'000'000) AppendWords(text, "millones ");
}

}  // namespace

void SpellSpanish(SpellState& state) { Spell(state, zeroAndOne, SpellSpanishGroup); }
