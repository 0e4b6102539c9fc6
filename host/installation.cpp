#include "host/installation.h"

#include <algorithm>

namespace host {
namespace {

constexpr Translation frenchWords[] = {
    {"TRUE", "VRAI"},      {"FALSE", "FAUX"},   {"#VALUE!", "#VALEUR!"},
    {"#NUM!", "#NOMBRE!"}, {"#NAME?", "#NOM?"}, {"#NULL!", "#NUL!"},
    {"IF", "SI"},          {"SUM", "SOMME"},    {"COUNTIF", "NB.SI"},
    {"LEN", "NBCAR"},      {"ROWS", "LIGNES"},  {"COLUMNS", "COLONNES"},
};

}  // namespace

const Installation englishInstallation{1, '.', ',', ',', ',', 'R', 'C', '[', ']', {}};
const Installation frenchInstallation{33, ',', '\xA0', ';', '.', 'L', 'C', '(', ')', frenchWords};

std::string_view Installation::ToLocal(std::string_view english) const {
    const auto word = std::ranges::find(words, english, &Translation::english);
    return word == words.end() ? english : word->local;
}

std::string_view Installation::ToEnglish(std::string_view local) const {
    const auto word = std::ranges::find(words, local, &Translation::local);
    return word == words.end() ? local : word->english;
}

}  // namespace host
