// Numbers in Esperanto. Windows-1252 has no u with a breve, so it is written "ux".
#include "spell/speller.h"

namespace {

constexpr ZeroAndOne zeroAndOne{.zero = "nulo ", .one = "unu", .gendered = false};

constexpr Word UnitWords[] = {
    "", "unu", "du", "tri", "kvar", "kvin", "ses", "sep", "ok", "naux",
};
constexpr Word ScaleWords[] = {"", "mil", "miliono", "miliardo", "biliono"};

void SpellEsperantoGroup(std::string& text, const Group& group) {
    if (group.value == 1 && group.scale != Ones) {
        return AppendWords(text, ScaleWords[group.scale], " ");
    }

    if (group.hundreds > 1) AppendWords(text, UnitWords[group.hundreds]);
    if (group.hundreds > 0) AppendWords(text, "cent ");
    if (group.tens > 1) AppendWords(text, UnitWords[group.tens]);
    if (group.tens > 0) AppendWords(text, "dek ");
    AppendWords(text, UnitWords[group.units]);
    // A single digit is joined to its scale word: "dumil", but "dek du mil".
    if (group.units != 0 && group.value >= 10) AppendWords(text, " ");

    if (group.scale == Thousands) AppendWords(text, "mil ");
    if (group.scale >= Millions) AppendWords(text, ScaleWords[group.scale], "j ");
}

}  // namespace

void SpellEsperanto(SpellState& state) { Spell(state, zeroAndOne, SpellEsperantoGroup); }
