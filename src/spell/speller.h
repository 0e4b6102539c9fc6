// Spelling a whole number: what all languages share. Each language has a file of its own, with its
// word tables and its rules for one group of three digits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/counted_string.h"

constexpr std::int64_t maxSpelledNumber = 9'999'999'999'999;

/// A word or a piece of one. Blanks belong to the words: one that ends a written word carries its
/// blank, and one that is joined to the next piece has none.
using Word = BasicLiteral<19>;

void AppendWords(std::string& text, const Word& first, const Word& second = {},
                 const Word& third = {});

/// The place of a group of three digits in a number, and the index of its scale word.
enum Scale : int { Ones, Thousands, Millions, ThousandMillions, MillionMillions };

/// Three digits of a number, not all 0.
struct Group {
    int value;  ///< 1 to 999.
    int hundreds;
    int rest;  ///< The last two digits.
    int tens;
    int units;
    Scale scale;
    Scale topScale;      ///< That of the number's highest group.
    std::int64_t below;  ///< The value of all the lower groups.

    /// Exactly one thousand, which most languages write without a word for one.
    bool IsOneThousand() const { return value == 1 && scale == Thousands; }

    /// Hundreds or a higher group come before the last two digits.
    bool RestIsPreceded() const { return hundreds != 0 || scale != topScale; }

    /// The form of a scale word, or of its ending, that agrees with the group.
    Word Agree(const Word& singular, const Word& plural) const {
        return value == 1 ? singular : plural;
    }
};

/// Appends the words of a group, its scale word included.
using GroupSpeller = std::function<void(std::string& text, const Group& group)>;

/// Spells the groups that are not 0, from the highest down. `factor` is what a 1 in that one is
/// worth.
void WalkGroups(std::string& text, std::int64_t value, Scale topScale, std::int64_t factor,
                const GroupSpeller& spellGroup);

/// The scale of a number's highest group.
Scale TopScaleOf(std::int64_t value);

/// A number that Excel has worked out, truncated. Outside 0 to `highest` it fails with #VALUE!.
std::int64_t WholeNumberUpTo(std::int64_t highest, double number);

struct Amount {
    std::int64_t integer;
    std::int64_t hundredths;
};

enum Part : int { IntegerPart, DecimalPart };

/// What one call of NBTEXTE tells its speller, and the text so far.
struct SpellState {
    std::string ResultText;
    std::int64_t SpellValue = 0;
    Scale SpellGroup = Ones;  ///< The highest group of SpellValue.
    Part SpellPart = IntegerPart;
    /// For each part, the user's word for a value of exactly 1, if any.
    std::array<std::string, 2> GenderWords;
};

/// How a language writes the two numbers that do not go through its rules for a group.
struct ZeroAndOne {
    Word zero;
    Word one;
    /// A gender word takes the place of `one`.
    bool gendered = true;
};

/// Appends the words for SpellValue, in lower case but for nouns. They may end with a blank.
void Spell(SpellState& state, const ZeroAndOne& words, const GroupSpeller& spellGroup);

void SpellDanish(SpellState& state);
void SpellDutch(SpellState& state);
void SpellEnglish(SpellState& state);
void SpellEsperanto(SpellState& state);
void SpellFrenchBelgian(SpellState& state);
void SpellFrenchStd(SpellState& state);
void SpellFrenchSwiss(SpellState& state);
void SpellGerman(SpellState& state);
void SpellItalian(SpellState& state);
void SpellNorwegian(SpellState& state);
void SpellPortuguese(SpellState& state);
void SpellSpanish(SpellState& state);
void SpellSwedish(SpellState& state);
