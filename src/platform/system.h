// What the add-in asks of Windows. The Linux build has small stand-ins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The first `maxLength` characters of a value in an .ini file, or of `fallback` if there is none.
std::string ReadProfileString(const char* path, const char* section, const char* key,
                              const char* fallback, std::size_t maxLength);

/// Orders two texts as the user's language does: negative, zero or positive. Case counts, after
/// letters and accents. Texts with different bytes can be equal, as "ß" and "ss" are.
int CompareText(std::string_view left, std::string_view right);

/// The identifier of the user's language, such as 0x040C for the French of France.
std::uint16_t UserLanguageId();

/// The English name of the user's language, such as "French".
std::string UserLanguageName();

/// Switches the C runtime's character classes and case mapping to a language, by its English name.
void SetCharacterLocale(const std::string& languageName);

/// A character in lower case by the C runtime: ASCII letters only, until SetCharacterLocale.
char LowerCase(char character);

/// Whether any process has a top-level window of this class and caption.
bool WindowExists(const char* windowClass, const char* caption);

/// Ends the process that owns such a window, if there is one and it is not the caller's own.
void EndProcessOfWindow(const char* windowClass, const char* caption);

/// Runs a calculation in which `long double` has its full mantissa of 64 bits, where a Windows
/// thread has 53. However it ends, the caller gets its own precision back.
double WithExtendedPrecision(const std::function<double()>& calculate);

}  // namespace platform
