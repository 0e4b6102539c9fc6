// Windows-1252, the encoding of every text at run time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace cp1252 {

/// The characters of the bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr std::u32string_view upperControlRange =
    U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(upperControlRange.size() == 0x20);

constexpr char32_t ToUnicode(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x80 && byte < 0xA0 ? upperControlRange[byte - 0x80] : byte;
}

constexpr std::optional<char> FromUnicode(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    const std::size_t position = upperControlRange.find(codePoint);
    if (position == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + position);
}

/// Takes the first character off a UTF-8 text. Nothing if it is malformed or not in Windows-1252.
constexpr std::optional<char> TakeFromUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return static_cast<char>(lead);
    if (lead < 0xC2 || lead > 0xEF) return std::nullopt;

    char32_t codePoint = lead & 0x1F;
    for (int following = lead < 0xE0 ? 1 : 2; following > 0; --following) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return FromUnicode(codePoint);
}

constexpr char ToUpper(char character) {
    const char32_t c = ToUnicode(character);
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) {
        return static_cast<char>(c - 0x20);
    }
    if (c == U'š' || c == U'œ' || c == U'ž') return *FromUnicode(c - 1);
    return c == U'ÿ' ? *FromUnicode(U'Ÿ') : character;
}

constexpr char ToLower(char character) {
    const char32_t c = ToUnicode(character);
    if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×')) {
        return static_cast<char>(c + 0x20);
    }
    if (c == U'Š' || c == U'Œ' || c == U'Ž') return *FromUnicode(c + 1);
    return c == U'Ÿ' ? *FromUnicode(U'ÿ') : character;
}

constexpr bool IsLetter(char character) {
    return ToUpper(character) != ToLower(character) || ToUnicode(character) == U'ß';
}

}  // namespace cp1252
