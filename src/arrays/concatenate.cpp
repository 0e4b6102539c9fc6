// MCONCAT: the values of an array joined in one text.
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PPC",
    .helpTopic = 15,
    .french = {"Mconcat",
               "MCONCAT",
               "Table,Séparateurs",
               "Concatène l'ensemble des valeurs d'une plage ou d'un tableau",
               {"Valeurs à concaténer (plage ou tableau)",
                "Caractère(s) de séparation (facultatif). "}},
    .english = {"Mconcat",
                "MCONCAT",
                "Array,Separators",
                "Concatenates all datas in a range or an array.",
                {"Range or array",
                 "One or more characters separating the items in the concatenated string. "}},
};

/// A separator follows every value that is not in the last cell, so empty cells at the end leave
/// one behind.
CountedString Concatenate(std::span<const XLOPER> elements, std::string_view separator) {
    CountedString text;
    for (const XLOPER& element : elements) {
        if (IsNil(element)) continue;
        text.Append(CoerceToText(element));
        if (&element != &elements.back()) text.Append(separator);
    }
    return text;
}

}  // namespace

XLL_EXPORT(XLOPER*) Mconcat(const XLOPER* table, const char* separators) {
    return Guarded([&] {
        if (IsMissing(*table)) Fail(xlerrNA);
        if (!IsArray(*table)) return ReturnArgument(*table);
        return ReturnText(Concatenate(ElementsOf(*table), separators));
    });
}

void RegisterMconcat() { SwitchedRegistration(record); }
