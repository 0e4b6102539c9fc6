// ANSI128: a text without its accents.
#include <string>

#include "frame/registration.h"
#include "frame/result.h"
#include "text/text.h"

namespace {

// In Excel's type codes P is an XLOPER and J a 32-bit integer. The first letter is the result, the
// others are the arguments in order.
constexpr RegistrationRecord record{
    .typeText = "PPJ",
    .helpTopic = 39,
    .french = {"ANSI128",
               "ANSI128",
               "Texte,Type",
               "Enlève les accents d'une chaîne de caractères",
               {"Chaîne de caractères", "Type de chaîne à renvoyer : 0 (défaut) = même casse, 1 = "
                                        "tout en minuscules, 2 = tout en majuscules. "}},
    .english = {"ANSI128_ENG",
                "ANSI128",
                "Text,Type",
                "Strips the accents from a text",
                {"String",
                 "0 (default) = same as the original text, 1 = lowercase, 2 = uppercase. "}},
};

// The values are the numbers that a user types, and the range check in ANSI128 needs them to be
// contiguous.
enum class LetterCase : std::int32_t { Same = 0, Lower = 1, Upper = 2 };

// Each letter is replaced by the one at the same position in `stripped`, so a change to one list
// needs the same change in the other. The assertion compares only the lengths, not the pairs.
constexpr CountedLiteral accented = "àáâãäåçèéêëìíîïñòóôõöšùúûüýÿžÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖŠÙÚÛÜÝŸŽ";
constexpr CountedLiteral stripped = "aaaaaaceeeeiiiinooooosuuuuyyzAAAAAACEEEEIIIINOOOOOSUUUUYYZ";
static_assert(accented.size() == stripped.size());

/// A letter without a base letter, such as "œ" or "ø", keeps its case too.
char PlainCharacter(char character, LetterCase letterCase) {
    const std::size_t position = accented.view().find(character);
    const char plain = position == std::string_view::npos ? character : stripped.view()[position];
    // Where char is signed, a byte from 0x80 up is negative and would pass for ASCII without the
    // cast.
    const bool isAscii = static_cast<unsigned char>(plain) < 0x80;
    // The case is changed after the accent is gone: "É" becomes "E", and then "e" for Lower.
    if (!isAscii || letterCase == LetterCase::Same) return plain;
    return letterCase == LetterCase::Lower ? cp1252::ToLower(plain) : cp1252::ToUpper(plain);
}

}  // namespace

XLL_EXPORT(XLOPER*) ANSI128(const XLOPER* text, std::int32_t type) {
    return Guarded([&] {
        if (IsMissing(*text)) Fail(xlerrNA);
        // The enum has a fixed underlying type, so a number outside the list survives the cast and
        // can be tested afterwards.
        const auto letterCase = static_cast<LetterCase>(type);
        if (letterCase < LetterCase::Same || letterCase > LetterCase::Upper) Fail(xlerrValue);

        // An error value is not passed on: like all that gives no text, it is #VALUE!.
        std::string result(IsText(*text) ? TextOf(*text) : TextOf(Coerce(*text, xltypeStr)));
        for (char& character : result) character = PlainCharacter(character, letterCase);
        return ReturnText(result);
    });
}

XLL_EXPORT(XLOPER*) ANSI128_ENG(const XLOPER* text, std::int32_t type) {
    return ANSI128(text, type);
}

void RegisterAnsi128() { SwitchedRegistration(record); }
