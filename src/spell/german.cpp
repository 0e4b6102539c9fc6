// Numbers in German. Below a million they are one word; the higher scale words are nouns.
#include "spell/speller.h"

namespace {

constexpr ZeroAndOne zeroAndOne{.zero = "null ", .one = "eins "};

constexpr Word UnitWords[] = {
    "",         "ein",      "zwei",     "drei",     "vier",     "fünf",     "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",    "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
};
constexpr Word TenWords[] = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig",
};
constexpr Word ScaleWords[] = {"", "", "Million", "Milliarde", "Billion"};

void SpellGermanGroup(std::string& text, const Group& group) {
    if (group.hundreds > 1) AppendWords(text, UnitWords[group.hundreds]);
    if (group.hundreds > 0) AppendWords(text, "hundert");

    if (group.rest < 20) {
        AppendWords(text, UnitWords[group.rest]);
    } else {
        if (group.units != 0) AppendWords(text, UnitWords[group.units], "und");
        AppendWords(text, TenWords[group.tens]);
    }

    // "eine Million" and "hunderteins", but "eintausend".
    if (group.value == 1 && group.scale >= Millions) {
        AppendWords(text, "e");
    } else if (group.rest == 1 && group.scale != Thousands) {
        AppendWords(text, "s");
    }

    if (group.scale == Thousands) {
        AppendWords(text, "tausend");
    } else if (group.scale == ThousandMillions) {
        AppendWords(text, " ", ScaleWords[group.scale], group.Agree(" ", "n "));
    } else if (group.scale != Ones) {
        AppendWords(text, " ", ScaleWords[group.scale], group.Agree(" ", "en "));
    }
}

}  // namespace

void SpellGerman(SpellState& state) { Spell(state, zeroAndOne, SpellGermanGroup); }
