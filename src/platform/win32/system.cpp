#include "platform/system.h"

#include <windows.h>

#include <cctype>
#include <clocale>

namespace platform {

std::string ReadProfileString(const char* path, const char* section, const char* key,
                              const char* fallback, std::size_t maxLength) {
    std::string value(maxLength + 1, '\0');
    value.resize(
        GetPrivateProfileStringA(section, key, fallback, value.data(), value.size(), path));
    return value;
}

int CompareText(std::string_view left, std::string_view right) {
    // Windows refuses a null pointer even for an empty text.
    const auto characters = [](std::string_view text) { return text.empty() ? "" : text.data(); };
    const int order = CompareStringA(LOCALE_USER_DEFAULT, 0, characters(left), left.size(),
                                     characters(right), right.size());
    return order == 0 ? left.compare(right) : order - CSTR_EQUAL;
}

std::uint16_t UserLanguageId() { return GetUserDefaultLangID(); }

std::string UserLanguageName() {
    const int size = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, nullptr, 0);
    std::string name(size, '\0');
    const int written = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, name.data(), size);
    name.resize(written > 0 ? written - 1 : 0);
    return name;
}

void SetCharacterLocale(const std::string& languageName) {
    std::setlocale(LC_CTYPE, languageName.c_str());
}

char LowerCase(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

bool WindowExists(const char* windowClass, const char* caption) {
    return FindWindowA(windowClass, caption) != nullptr;
}

void EndProcessOfWindow(const char* windowClass, const char* caption) {
    const HWND window = FindWindowA(windowClass, caption);
    DWORD processId = 0;
    if (window != nullptr) GetWindowThreadProcessId(window, &processId);
    if (processId == 0 || processId == GetCurrentProcessId()) return;

    // PROCESS_ALL_ACCESS as Windows XP knows it; that system refuses today's wider mask.
    constexpr DWORD allAccess = 0x1F0FFF;
    const HANDLE process = OpenProcess(allAccess, FALSE, processId);
    if (process == nullptr) return;
    DWORD exitCode = 0;
    if (GetExitCodeProcess(process, &exitCode)) TerminateProcess(process, exitCode);
    CloseHandle(process);
}

}  // namespace platform
