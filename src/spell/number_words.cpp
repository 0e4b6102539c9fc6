// NBTEXTE / NBTEXT: a number in words, with its units, in one of eleven languages.
#include <algorithm>

#include "frame/registration.h"
#include "frame/result.h"
#include "platform/system.h"
#include "spell/spell.h"
#include "spell/speller.h"

namespace {

// Turns a number into words with optional units. An exported procedure collects the arguments in a
// Wording, which is checked before an automatic language is replaced by the user's. Excel then
// rounds the number and splits it into integer and hundredths, and the speller of the language
// appends each part to a shared SpellState. Upper and lower case are settled last, on the finished
// text. Both exported names share this one path.
constexpr RegistrationRecord record{
    .typeText = "PBJJCCCCJCC",
    .helpTopic = 33,
    .french = {"NbTexte",
               "NBTEXTE",
               "Nombre,Langue,Type,Unité 1 (singulier),Unité 1 (pluriel),Unité 2 (singulier),Unité "
               "2 (pluriel),Style,Genre 1,Genre 2",
               "Transcrit un nombre positif en toutes lettres",
               {"Nombre (9 999 999 999 999 max) ",
                "0=Auto, 1=Allemand, 2=Anglais, 3=Danois, 4=Espagnol, 5=Esperanto, 6=Français "
                "(std), 7=Français (belge), 8=Français (suisse),9=Italien, 10=Néerlandais, "
                "11=Norvégien, 12=Portugais, 13=Suédois",
                "Transcription de la partie décimale: 0=seulement si elle n'est pas nulle, "
                "1=toujours, 2=jamais ",
                "Unité de la partie entière, au singulier: \"franc\" => \"un franc\" - par défaut "
                ": virgule",
                "Unité de la partie entière au pluriel: \"francs\" => \"deux francs\"",
                "Identique à Unité 1 (singulier) pour la partie décimale",
                "Identique à Unité 1 (pluriel) pour la partie décimale",
                "Casse : 0=majuscule+minuscules (\"Vingt-deux\"), 1=minuscules  (\"vingt-deux\"), "
                "2=majuscules (\"VINGT-DEUX\"), 3=majuscules en début de mots (\"Vingt-Deux\")",
                "Genre de \"1\" pour l'Unité 1 (optionnel): \"un\" ou \"une\" en Français",
                "Identique à Genre 1 pour l'Unité 2. "}},
    .english =
        {"NbTexte_Eng",
         "NBTEXT",
         "Number,Language,Type,Unit 1 (singular),Unit 1 (plural),Unit 2 (singular),Unit 2 "
         "(plural),Style,Gender 1,Gender 2",
         "Converts a positive number into spelled-out text",
         {"Number (9 999 999 999 999 max) ",
          "0=Auto, 1=German, 2=English, 3=Danish, 4=Spanish, 5=Esperanto, 6=French (std), 7=French "
          "(belg), 8=French (swiss),9=Italian, 10=Dutch, 11=Norwegian, 12=Portuguese, 13=Swedish",
          "Conversion of the decimal part: 0=only if needed (not null), 1=always convert the "
          "decimal part, 2=integral part only",
          "Unit of the integer part in singular (optional): \"dollar\" => \"one dollar\"",
          "Unit of the integer part in plural (optional): \"dollars\" => \"two dollars\"",
          "Same as Unit 1 (singular) for the decimal part (optional)",
          "Same as Unit 1 (plural) for the decimal part (optional)",
          "0=uppercase+lowercase (\"Thirty-three\"), 1=lowercase only (\"thirty-three\"), "
          "2=uppercase only (\"THIRTY-THREE\"), 3=proper (\"Thirty-Three\")",
          "Gender of \"1\" for Unit 1 (optional):in German, \"ein\" => \"ein Dollar\"",
          "Same as Gender 1 for Unit 2. "}},
};

// The values are the numbers the user types, and less 1 they index SpellerTable, so the two orders
// must agree. Check relies on the first and last names, and Preposition on the three French ones
// standing together.
enum class Language : std::int32_t {
    Automatic,
    German,
    English,
    Danish,
    Spanish,
    Esperanto,
    FrenchStd,
    FrenchBelgian,
    FrenchSwiss,
    Italian,
    Dutch,
    Norwegian,
    Portuguese,
    Swedish,
};

enum class Decimals : std::int32_t { UnlessZero, Always, Never };

// The spelled words are taken as they are for AsSpelled. The other styles change the case
// afterwards.
enum class Style : std::int32_t { Sentence, AsSpelled, Upper, Proper };

using Speller = void (*)(SpellState&);

/// In the order of the languages, from German on.
constexpr Speller SpellerTable[] = {
    SpellGerman,    SpellEnglish,       SpellDanish,      SpellSpanish, SpellEsperanto,
    SpellFrenchStd, SpellFrenchBelgian, SpellFrenchSwiss, SpellItalian, SpellDutch,
    SpellNorwegian, SpellPortuguese,    SpellSwedish,
};

// The place where ReturnRecased leaves its result. It lies outside the function because Excel
// reads a returned XLOPER after the call has ended. Each new call uses it again.
XLOPER CaseResult;

/// A Windows language identifier holds the language in its low 10 bits, and above them the number
/// of a country that speaks it.
struct LanguageIds {
    int primary;
    // Both ends of the range belong to it.
    int firstCountry;
    int lastCountry;
    Language language;
};

/// The first row that fits decides.
constexpr LanguageIds automaticLanguages[] = {
    {0x06, 1, 1, Language::Danish},      {0x07, 1, 5, Language::German},
    {0x0A, 1, 20, Language::Spanish},    {0x0C, 2, 2, Language::FrenchBelgian},
    {0x0C, 4, 4, Language::FrenchSwiss}, {0x0C, 1, 6, Language::FrenchStd},
    {0x10, 1, 2, Language::Italian},     {0x13, 1, 1, Language::Dutch},
    {0x14, 1, 2, Language::Norwegian},   {0x16, 1, 2, Language::Portuguese},
    {0x1D, 1, 2, Language::Swedish},
};

Language UserLanguage() {
    // 0x400 is 2 to the power of 10, so the remainder is the language and the quotient the
    // country. 0x80C gives language 0x0C and country 2, which is FrenchBelgian.
    constexpr int idsPerCountry = 0x400;
    const int id = platform::UserLanguageId();
    const int country = id / idsPerCountry;
    // The Belgian and Swiss rows must stay ahead of the general French one, whose range from 1 to
    // 6 includes their countries.
    for (const auto& [primary, firstCountry, lastCountry, language] : automaticLanguages) {
        if (id % idsPerCountry == primary && country >= firstCountry && country <= lastCountry) {
            return language;
        }
    }
    // English has no row of its own. It is also the answer for every language or country that the
    // table lacks.
    return Language::English;
}

struct Unit {
    std::string_view singular;  ///< A final "!" says that zero takes the plural.
    std::string_view plural;

    // The singular decides, as Check refuses a plural without it.
    bool IsGiven() const { return !singular.empty(); }

    // With "franc" and "francs", 2 gives "francs" and 0 gives "franc". With "dollar!" and
    // "dollars", 0 gives "dollars" and 1 gives "dollar", without its mark. If there is no plural,
    // the singular serves for every value.
    std::string_view For(std::int64_t value) const {
        const bool pluralZero = singular.ends_with('!');
        if (!plural.empty() && (value > 1 || (value == 0 && pluralZero))) return plural;
        return singular.substr(0, singular.size() - (pluralZero ? 1 : 0));
    }
};

/// How an amount is to be written.
struct Wording {
    Language language;
    Decimals decimals;
    std::array<Unit, 2> units;                ///< For each Part.
    std::array<std::string_view, 2> genders;  ///< For each Part.
};

// Runs before the language is used as an index. The style is not checked here: ReturnInStyle
// rejects an unknown one.
void Check(double number, const Wording& wording) {
    // The highest number itself is allowed, but no fraction above it, so rounding cannot lead past
    // it. NaN fails the test.
    const bool inRange = number >= 0 && number <= maxSpelledNumber;
    if (!inRange) Fail(xlerrNum);
    if (wording.language < Language::Automatic || wording.language > Language::Swedish) {
        Fail(xlerrValue);
    }
    if (wording.decimals < Decimals::UnlessZero || wording.decimals > Decimals::Never) {
        Fail(xlerrValue);
    }
    for (const Unit& unit : wording.units) {
        // A plural alone is #N/A, because there would be no word for one.
        if (!unit.IsGiven() && !unit.plural.empty()) Fail(xlerrNA);
    }
}

/// Excel rounds the number and reads its own separators back, so that the words say what a cell
/// with two decimals shows. The hundredths stay 0 if they are never written.
Amount Split(double number, Decimals decimals) {
    constexpr int decimalDigits = 2;
    const auto read = [](std::int64_t highest, const ExcelValue& piece) {
        // Excel may answer with an error value instead of a text, so the type is required before
        // the text is read as a number.
        Require(piece, xltypeStr);
        return WholeNumberUpTo(highest, NumberOf(Coerce(piece, xltypeNum)));
    };
    const ExcelValue fixed = Ask(xlfFixed, TempNumber(number), TempNumber(decimalDigits));
    // The text ends in a separator and two digits. "1,234.50" has 8 characters, so the left 5,
    // "1,234", are the integer and the right 2, "50", the hundredths.
    const double integerLength = static_cast<double>(TextOf(fixed).size()) - 1 - decimalDigits;
    const std::int64_t integer =
        read(maxSpelledNumber, Ask(xlfLeft, fixed, TempNumber(integerLength)));
    // The rounding has already taken place, so 1.999 is written as 2 even without decimals.
    if (decimals == Decimals::Never) return {integer, 0};
    return {integer, read(99, Ask(xlfRight, fixed, TempNumber(decimalDigits)))};
}

void DropFinalBlank(std::string& text) {
    if (text.ends_with(' ')) text.pop_back();
}

/// In French, round millions are nouns: "un million de francs", "deux millions d'euros".
std::string_view Preposition(Language language, std::int64_t value, std::string_view unit) {
    constexpr std::int64_t million = 1'000'000;
    constexpr std::string_view consonants = "bcdfghjklmnpqrstvwxz";
    const bool isFrench = language >= Language::FrenchStd && language <= Language::FrenchSwiss;
    // 2,000,000 passes, but 1,500,000 does not, as its words end in thousands and take the unit
    // directly.
    if (!isFrench || value < million || value % million != 0) return "";
    const bool consonantFollows =
        !unit.empty() &&
        consonants.find(platform::LowerCase(unit.front())) != std::string_view::npos;
    // Any first letter outside the list gets "d'", an accented vowel included. "h" is in the list
    // and takes "de ".
    return consonantFollows ? "de " : "d'";
}

/// Appends one part of the amount, and its unit if it has one.
void AppendPart(SpellState& state, const Wording& wording, Part part, std::int64_t value) {
    // A speller takes its whole task from the state, so value, top scale and part must all be set
    // anew before each call. The text is not cleared, since both parts add to it.
    state.SpellValue = value;
    state.SpellGroup = TopScaleOf(value);
    state.SpellPart = part;
    // Automatic has no speller and would give the index -1. NbTexte must therefore have replaced
    // it by now.
    SpellerTable[static_cast<int>(wording.language) - 1](state);
    if (!wording.units[part].IsGiven()) return;

    std::string& text = state.ResultText;
    const std::string_view unit = wording.units[part].For(value);
    // Not every speller's group ends with a blank. The Italian group of ones, for one, does not.
    if (!text.ends_with(' ')) text += ' ';
    text.append(Preposition(wording.language, value, unit)).append(unit);
    // Separates the unit from the decimal part. If none follows, SpellAmount removes the blank
    // again.
    if (part == IntegerPart) text += ' ';
}

std::string SpellAmount(const Amount& amount, const Wording& wording) {
    SpellState state;
    // Only the first letter is lowered, so "Une" is taken like "une". An empty gender stays empty.
    std::ranges::transform(wording.genders, state.GenderWords.begin(), [](std::string_view gender) {
        std::string word(gender);
        if (!word.empty()) word.front() = platform::LowerCase(word.front());
        return word;
    });

    AppendPart(state, wording, IntegerPart, amount.integer);
    if (amount.hundredths != 0 || wording.decimals == Decimals::Always) {
        // With a unit, the unit itself divides the two parts. Without one a comma has to, and it
        // must follow the last word directly: "tre, cinque".
        if (!wording.units[IntegerPart].IsGiven()) {
            DropFinalBlank(state.ResultText);
            state.ResultText += ", ";
        }
        AppendPart(state, wording, DecimalPart, amount.hundredths);
    }
    DropFinalBlank(state.ResultText);
    return state.ResultText;
}

// Leaves the change of case to Excel's UPPER or PROPER. Anything but a text in the answer is
// refused before it is returned.
XLOPER* ReturnRecased(XlFunction function, const CountedString& text) {
    ExcelValue recased = Ask(function, MakeText(text));
    Require(recased, xltypeStr);
    return Return(std::move(recased), CaseResult);
}

/// Words beyond 255 characters are #VALUE!: a truncated amount would be another amount.
XLOPER* ReturnInStyle(std::string text, Style style) {
    switch (style) {
        // In code page 1252 a character is one byte, so changing the first byte is enough for an
        // accented letter too.
        case Style::Sentence: text.front() = cp1252::ToUpper(text.front()); return ReturnText(text);
        case Style::AsSpelled: return ReturnText(text);
        case Style::Upper: return ReturnRecased(xlfUpper, CountedString(text));
        case Style::Proper: return ReturnRecased(xlfProper, CountedString(text));
    }
    // Reached only by a style outside 0 to 3, which the braces in NbTexte let through.
    Fail(xlerrValue);
}

}  // namespace

XLL_EXPORT(XLOPER*)
NbTexte(double number, std::int32_t language, std::int32_t type, const char* singular1,
        const char* plural1, const char* singular2, const char* plural2, std::int32_t style,
        const char* gender1, const char* gender2) {
    return Guarded([&] {
        Wording wording{
            .language = Language{language},
            .decimals = Decimals{type},
            .units = {Unit{singular1, plural1}, Unit{singular2, plural2}},
            .genders = {gender1, gender2},
        };
        Check(number, wording);
        // Comes after Check, which accepts Automatic, and before the language is used for
        // spelling.
        if (wording.language == Language::Automatic) wording.language = UserLanguage();
        return ReturnInStyle(SpellAmount(Split(number, wording.decimals), wording), Style{style});
    });
}

XLL_EXPORT(XLOPER*)
NbTexte_Eng(double number, std::int32_t language, std::int32_t type, const char* singular1,
            const char* plural1, const char* singular2, const char* plural2, std::int32_t style,
            const char* gender1, const char* gender2) {
    // Needs no guard of its own, since NbTexte already runs its work inside one. The parameters
    // must stay the same in both, as one typeText describes them.
    return NbTexte(number, language, type, singular1, plural1, singular2, plural2, style, gender1,
                   gender2);
}

void RegisterNbTexte() { TwinRegistration(record); }
