// TEXTEINVERSE / TEXTREVERSE: a text from its last character to its first.
#include <string>

#include "frame/matrix_func.h"
#include "frame/registration.h"
#include "text/text.h"

namespace {

// In typeText the first letter is the result and the others are the arguments. P is a pointer to
// an XLOPER holding a value or an array, so a cell reference arrives as its contents.
constexpr RegistrationRecord record{
    .typeText = "PP",
    .helpTopic = 37,
    .french = {"TexteInverse",
               "TEXTEINVERSE",
               "Texte",
               "Inverse l'ordre des caractères d'un texte",
               {"Chaîne de caractères à inverser. "}},
    .english = {"TexteInverse_Eng",
                "TEXTREVERSE",
                "Text",
                "Reverses the characters of a string",
                {"String. "}},
};

int TexteInverseElement(XLOPER& cell, const XLOPER& text) {
    const std::string_view source = TextOf(text);
    // Builds a new string from the reverse iterators, so the source is left as it was: "abc" gives
    // "cba".
    SetHeapText(cell, std::string(source.rbegin(), source.rend()));
    return 0;
}

}  // namespace

XLL_EXPORT(XLOPER*) TexteInverse(const XLOPER* text) {
    return Guarded([&] {
        MatrixSpace::MatrixFunc engine(TexteInverseElement, XlResult, xlbitDLLFree);
        engine.AddArg(*text, XlIntStr, /*allowArray=*/true, XlNoDefault);
        return engine.Compute();
    });
}

// The exported name has to match the first string of record.english.
XLL_EXPORT(XLOPER*) TexteInverse_Eng(const XLOPER* text) { return TexteInverse(text); }

void RegisterTexteInverse() { TwinRegistration(record); }
