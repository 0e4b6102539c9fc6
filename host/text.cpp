/*
 * Converts texts between Windows-1252 and UTF-8, and cuts, joins and compares them. Upper and
 * EqualIgnoringCase fold case by the same function, so they agree on which texts are equal. Trim
 * and TakeWord return views into the caller's characters, which must outlive the result.
 */
#include "host/text.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cp1252.h"

namespace host {

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const std::optional<char> character = cp1252::TakeFromUtf8(utf8);
        if (!character) throw std::runtime_error("a character is not in Windows-1252");
        text += *character;
    }
    return text;
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    const auto add = [&](char32_t byte) { utf8 += static_cast<char>(byte); };
    for (const char character : text) {
        const char32_t codePoint = cp1252::ToUnicode(character);
        if (codePoint < 0x80) {
            add(codePoint);
            continue;
        }
        // Three bytes are enough, as Windows-1252 has no character beyond U+FFFF. The euro sign,
        // U+20AC, becomes E2 82 AC, and é, U+00E9, becomes C3 A9.
        if (codePoint < 0x800) {
            add(0xC0 | codePoint >> 6);
        } else {
            add(0xE0 | codePoint >> 12);
            add(0x80 | (codePoint >> 6 & 0x3F));
        }
        add(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), cp1252::ToUpper);
    return upper;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, cp1252::ToUpper, cp1252::ToUpper);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // For a text of blanks alone the minimum removes all of it; below, npos + 1 wraps to 0 and
    // gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view TakeWord(std::string_view& text) {
    text = Trim(text);
    // A space ends the word, a tab does not; with no space the whole text is the word.
    const std::string_view word = text.substr(0, text.find(' '));
    text = Trim(text.substr(word.size()));
    return word;
}

std::string Join(std::span<const std::string> items, std::string_view separator) {
    std::string text;
    for (const std::string& item : items) text.append(text.empty() ? "" : separator).append(item);
    return text;
}

std::string Quoted(std::string_view text, char quote) {
    std::string quoted(1, quote);
    for (const char character : text) quoted.append(character == quote ? 2 : 1, character);
    return quoted + quote;
}

}  // namespace host
