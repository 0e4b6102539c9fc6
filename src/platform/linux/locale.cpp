// Stands in for the user's language. Linux has neither Windows' language identifiers nor locales
// in Windows-1252, so the identifier comes from the environment and the case mapping from us.
#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/system.h"

namespace platform {
namespace {

bool localeIsSet = false;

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
    const bool isAscii = static_cast<unsigned char>(character) < 0x80;
    return isAscii || localeIsSet ? cp1252::ToLower(character) : character;
}

}  // namespace platform
