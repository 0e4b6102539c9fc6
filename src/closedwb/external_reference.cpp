/*
 * Decides whether a text is a single external reference by consuming it from the front. The Take
 * functions move a view past what they recognise and return whether they did.
 * ParseExternalReference strips the quoted part and the "!", then requires the rest to be wholly
 * an address or a name. The views in its result point into the caller's text, which must outlive
 * them.
 */
#include "closedwb/external_reference.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

bool Take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

/// An apostrophe between the quotes is doubled.
bool TakeQuoted(std::string_view& text) {
    if (!Take(text, '\'')) return false;
    // In 'It''s'! the first pass stops after It, Take consumes the second apostrophe, and the next
    // pass ends after s.
    do {
        const std::size_t closing = text.find('\'');
        if (closing == std::string_view::npos) return false;
        text.remove_prefix(closing + 1);
    } while (Take(text, '\''));
    return true;
}

bool TakeCoordinate(std::string_view& text, char letter) {
    // A digit must follow the letter, so a relative R[1] is refused.
    if (text.size() < 2 || text[0] != letter || !IsDigit(text[1])) return false;
    text.remove_prefix(std::find_if_not(text.begin() + 1, text.end(), IsDigit) - text.begin());
    return true;
}

/// Each end of a range is a cell, a whole row or a whole column.
bool IsAddress(std::string_view text, char rowLetter, char columnLetter) {
    const auto takeEnd = [&] {
        // The row has a statement of its own because || would skip the column of R4C1 once the row
        // had matched.
        const bool hasRow = TakeCoordinate(text, rowLetter);
        return TakeCoordinate(text, columnLetter) || hasRow;
    };
    return takeEnd() && (!Take(text, ':') || takeEnd()) && text.empty();
}

/// What lies beyond ASCII is a letter in some code page, and an operator in none.
bool IsName(std::string_view text) {
    const auto mayBegin = [](char c) {
        return cp1252::IsLetter(c) || static_cast<unsigned char>(c) >= 0x80 || c == '_' ||
               c == '\\';
    };
    const auto mayFollow = [&](char c) {
        return mayBegin(c) || IsDigit(c) || c == '.' || c == '?';
    };
    return !text.empty() && mayBegin(text.front()) && std::ranges::all_of(text, mayFollow);
}

}  // namespace

std::optional<ExternalReference> ParseExternalReference(std::string_view text, char rowLetter,
                                                        char columnLetter) {
    std::string_view tail = text;
    if (!TakeQuoted(tail) || !Take(tail, '!')) return std::nullopt;
    const std::string_view qualifier = text.substr(0, text.size() - tail.size());
    const auto brackets = std::ranges::count(qualifier, '[');
    // R4C1 would pass IsName too, so the address test has to decide.
    const bool isAddress = IsAddress(tail, rowLetter, columnLetter);
    if (brackets > 1 || !(isAddress || IsName(tail))) return std::nullopt;
    return ExternalReference{text, qualifier, tail, brackets == 1, !isAddress};
}
