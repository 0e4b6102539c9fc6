// Stands in for the user's language. Linux has neither Windows' language identifiers nor locales
// in Windows-1252, so the identifier comes from the environment and the characters from us.
#include <cctype>
#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/system.h"

namespace platform {
namespace {

bool localeIsSet = false;

/// The C runtime knows only ASCII until a locale is set.
bool IsKnown(int byte) { return byte < 0x80 || localeIsSet; }

/// An ASCII character of the same classes as `byte`.
int AsciiPeer(int byte) {
    if (byte < 0x80 || !IsKnown(byte)) return byte;
    const auto character = static_cast<char>(byte);
    const char32_t codePoint = cp1252::ToUnicode(character);
    if (cp1252::IsLetter(character)) return cp1252::ToLower(character) == character ? 'a' : 'A';
    if (std::u32string_view(U"ƒªµº").find(codePoint) != std::u32string_view::npos) return 'a';
    if (codePoint == U'\u00A0') return ' ';
    return codePoint < U'\u00A0' ? '\x7F' : '!';
}

int MapCase(int byte, char (*map)(char)) {
    if (!IsKnown(byte)) return byte;
    return static_cast<unsigned char>(map(static_cast<char>(byte)));
}

}  // namespace

std::uint16_t UserLanguageId() {
    constexpr std::uint16_t americanEnglish = 0x0409;
    const char* const id = std::getenv("XELVARIS_USER_LANGUAGE");
    return id != nullptr ? static_cast<std::uint16_t>(std::strtoul(id, nullptr, 0))
                         : americanEnglish;
}

std::string UserLanguageName() {
    // Every language has the same characters here, so two names are enough to show a change.
    constexpr int primaryLanguageBits = 0x3FF;
    constexpr int french = 0x0C;
    return (UserLanguageId() & primaryLanguageBits) == french ? "French" : "English";
}

void SetCharacterLocale(const std::string& /*languageName*/) { localeIsSet = true; }

char LowerCase(char character) {
    return static_cast<char>(MapCase(static_cast<unsigned char>(character), cp1252::ToLower));
}

// What pcre_maketables calls in place of <ctype.h>: see cmake/dependencies.cmake.
extern "C" {
int locale_isalnum(int byte) { return std::isalnum(AsciiPeer(byte)); }
int locale_isalpha(int byte) { return std::isalpha(AsciiPeer(byte)); }
int locale_iscntrl(int byte) { return std::iscntrl(AsciiPeer(byte)); }
int locale_isgraph(int byte) { return std::isgraph(AsciiPeer(byte)); }
int locale_islower(int byte) { return std::islower(AsciiPeer(byte)); }
int locale_isprint(int byte) { return std::isprint(AsciiPeer(byte)); }
int locale_ispunct(int byte) { return std::ispunct(AsciiPeer(byte)); }
int locale_isspace(int byte) { return std::isspace(AsciiPeer(byte)); }
int locale_isupper(int byte) { return std::isupper(AsciiPeer(byte)); }
int locale_tolower(int byte) { return MapCase(byte, cp1252::ToLower); }
int locale_toupper(int byte) { return MapCase(byte, cp1252::ToUpper); }
}

}  // namespace platform
