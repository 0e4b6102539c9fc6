// NUMTEXTE: a number or an amount of money in English words. Exported, but never registered.
#include "frame/registration.h"
#include "frame/result.h"
#include "spell/speller.h"

namespace {

/// The texts for a user who registers the procedure.
[[maybe_unused]] constexpr RegistrationRecord record{
    .typeText = "PBICCAAA",
    .helpTopic = 12,
    .french = {},
    .english = {"NUMTEXTE",
                "NUMTEXT",
                "Number,Type,Unit 1,Unit 2,Zero,Link,Uppercase",
                "Converts a number into spelled-out text",
                {"Number",
                 "Conversion mode : 0 or omitted = integer, 1 = decimal (2 decimal digits) spelled "
                 "out as dollars and cents, 2 = spelled out as pounds and pence",
                 "Text specifying the unit of the integer part (optional)",
                 "Text specifying the unit of the decimal part (optional)",
                 "If FALSE or omitted, deletes the decimal part when it is zero",
                 "If TRUE, inserts \"and\" between Unit 1 and Unit 2 -default :  FALSE",
                 "If TRUE, the first character is an uppercase letter - default : FALSE. "}},
};

// Every piece of the text ends with a blank. Each table starts at 1.
constexpr std::string_view unitWords[] = {
    "one ",     "two ",     "three ",     "four ",     "five ",     "six ",      "seven ",
    "eight ",   "nine ",    "ten ",       "eleven ",   "twelve ",   "thirteen ", "fourteen ",
    "fifteen ", "sixteen ", "seventeen ", "eighteen ", "nineteen ",
};
// "ten " keeps the index at tens - 1 but is not reached, since a rest below 20 is taken from
// unitWords.
constexpr std::string_view tenWords[] = {
    "ten ", "twenty ", "thirty ", "forty ", "fifty ", "sixty ", "seventy ", "eighty ", "ninety ",
};
// Indexed by scale - 1, because the group of ones has no scale word.
constexpr std::string_view scaleWords[] = {"thousand ", "million ", "billion ", "trillion "};

// The values are the numbers the caller passes, and NUMTEXTE checks the range by the first and the
// last of them. Hundredths spells the decimals without naming a currency.
enum class Type : std::int16_t { Integer, Dollars, Pounds, Hundredths };

// The views point into the caller's strings, so a Wording must not outlive the call. An empty unit
// means that none was given.
struct Wording {
    Type type;
    std::string_view integerUnit;
    std::string_view hundredthsUnit;
    bool writeZeroHundredths;
    bool link;
};

/// The final blank counts towards the limit.
void NumTexteAppend(std::string& text, std::string_view piece) {
    // Tested before appending, so a text that grows too long ends in #NUM! and is not cut.
    if (text.size() + piece.size() > maxTextLength) Fail(xlerrNum);
    text += piece;
}

/// As "penny" does, and "day" does not.
bool EndsInConsonantAndY(std::string_view word) {
    constexpr std::string_view consonants = "bcdfghjklmnpqrstvwxz";
    // The length test protects the access to the last letter but one. That letter may be in either
    // case, but the "y" must be lower case.
    return word.size() > 1 && word.back() == 'y' &&
           consonants.find(cp1252::ToLower(word[word.size() - 2])) != std::string_view::npos;
}

// Forms the plural by rule, from the singular alone. Zero and one keep the singular.
void NumTexteUnit(std::string& text, std::string_view unit, std::int64_t value) {
    NumTexteAppend(text, unit);
    if (value <= 1) {
        NumTexteAppend(text, " ");
    } else if (EndsInConsonantAndY(unit)) {
        // The unit has just been appended, so the last character is its "y": "penny" becomes
        // "penni" and then "pennies ".
        text.back() = 'i';
        NumTexteAppend(text, "es ");
    } else {
        NumTexteAppend(text, "s ");
    }
}

void NumTexteSpellGroup(std::string& text, const Group& group) {
    if (group.hundreds != 0) {
        NumTexteAppend(text, unitWords[group.hundreds - 1]);
        NumTexteAppend(text, "hundred ");
    }
    // From 20 on the rest is split into tens and units, below that it is one word. A rest of 0
    // adds nothing, so 300 is just "three hundred ".
    if (group.rest >= 20) {
        NumTexteAppend(text, tenWords[group.tens - 1]);
        if (group.units != 0) {
            // The hyphen replaces the blank that ends the tens: "forty " and "two " become
            // "forty-two ".
            text.back() = '-';
            NumTexteAppend(text, unitWords[group.units - 1]);
        }
    } else if (group.rest != 0) {
        NumTexteAppend(text, unitWords[group.rest - 1]);
    }
    if (group.scale != Ones) NumTexteAppend(text, scaleWords[group.scale - 1]);
}

void NumTexteSpellInteger(std::string& text, std::int64_t value) {
    constexpr int groupDigits = 3;
    // Split can round an amount up to one more than the highest number, and that is caught here.
    if (value > maxSpelledNumber) Fail(xlerrNum);
    // Zero has to leave early, as it has no logarithm.
    if (value == 0) return NumTexteAppend(text, "zero ");

    // A third of the logarithm gives the highest scale. For 1,234,567 it is about 6.09 / 3 = 2.03,
    // so the walk starts at the millions with a factor of 10 to the power of 6.
    const double logarithm = NumberOf(Ask(xlfLog10, TempNumber(static_cast<double>(value))));
    const auto top = static_cast<Scale>(WholeNumberUpTo(MillionMillions, logarithm / groupDigits));
    const double factor = NumberOf(Ask(xlfPower, TempNumber(10), TempNumber(groupDigits * top)));
    WalkGroups(text, value, top, WholeNumberUpTo(value, factor), NumTexteSpellGroup);
}

/// A type without hundredths drops them unrounded.
Amount Split(double number, Type type) {
    constexpr int hundred = 100;
    // The bound is one above the highest number, so that its fractions still pass. The test is
    // negated as a whole to reject NaN as well.
    const bool inRange = number >= 0 && number < maxSpelledNumber + 1;
    if (!inRange) Fail(xlerrNum);

    // Rounded as a whole, as a cell shows it: the fraction of 1.005 alone is less than half a cent.
    const double amount =
        type == Type::Integer ? number : NumberOf(Ask(xlfRound, TempNumber(number), TempNumber(2)));
    const double whole = NumberOf(Ask(xlfInt, TempNumber(amount)));
    const std::int64_t integer = WholeNumberUpTo(maxSpelledNumber + 1, whole);
    if (type == Type::Integer) return {integer, 0};
    // The difference is a binary fraction and only close to whole hundredths, so it is rounded
    // again before it becomes an integer.
    const ExcelValue rounded = Ask(xlfRound, TempNumber((amount - whole) * hundred), TempNumber(0));
    const std::int64_t hundredths = WholeNumberUpTo(hundred, NumberOf(rounded));
    // Should the hundredths round up to 100, they carry 1 into the integer and leave 0.
    return {integer + hundredths / hundred, hundredths % hundred};
}

void AppendIntegerUnit(std::string& text, const Wording& wording, std::int64_t integer) {
    // The user's unit wins over the currency. Without one, Integer and Hundredths write no unit at
    // all.
    if (!wording.integerUnit.empty()) return NumTexteUnit(text, wording.integerUnit, integer);
    if (wording.type == Type::Dollars) NumTexteUnit(text, "dollar", integer);
    if (wording.type == Type::Pounds) NumTexteUnit(text, "pound", integer);
}

void AppendHundredthsUnit(std::string& text, const Wording& wording, std::int64_t hundredths) {
    if (!wording.hundredthsUnit.empty()) {
        return NumTexteUnit(text, wording.hundredthsUnit, hundredths);
    }
    // The user's unit has replaced the currency, and so its hundredths too.
    if (!wording.integerUnit.empty()) return;
    if (wording.type == Type::Dollars) NumTexteUnit(text, "cent", hundredths);
    // "pence" is irregular and cannot come from NumTexteUnit.
    if (wording.type == Type::Pounds) NumTexteAppend(text, hundredths > 1 ? "pence " : "penny ");
}

// Joins the integer, its unit and the hundredths with theirs. As dollars with the link, 2.05 gives
// "two dollars and five cents".
std::string SpellAmount(const Amount& amount, const Wording& wording) {
    std::string text;
    NumTexteSpellInteger(text, amount.integer);
    AppendIntegerUnit(text, wording, amount.integer);
    if (wording.type != Type::Integer && (amount.hundredths != 0 || wording.writeZeroHundredths)) {
        if (wording.link) NumTexteAppend(text, "and ");
        NumTexteSpellInteger(text, amount.hundredths);
        AppendHundredthsUnit(text, wording, amount.hundredths);
    }
    // There is a blank to remove in any case: each piece ends with one, and even zero is written
    // as a word.
    text.pop_back();
    return text;
}

}  // namespace

XLL_EXPORT(XLOPER*)
NUMTEXTE(double number, std::int16_t type, const char* unit1, const char* unit2, std::int16_t zero,
         std::int16_t link, std::int16_t uppercase) {
    return Guarded([&] {
        const Wording wording{Type{type}, unit1, unit2, zero != 0, link != 0};
        // The braces accept any 16-bit value, so the range has to be checked before the type is
        // used.
        if (wording.type < Type::Integer || wording.type > Type::Hundredths) Fail(xlerrNum);
        std::string text = SpellAmount(Split(number, wording.type), wording);
        if (uppercase != 0) text.front() = cp1252::ToUpper(text.front());
        return ReturnText(text);
    });
}
