/*
 * Fills the process-wide settings from Excel's answers and from a settings file beside the add-in,
 * with a fallback wherever an answer is absent. ReadModuleName has to run before ReadSettings,
 * because the path of that file is cut from ModuleName.
 */
#include "frame/environment.h"

#include <charconv>

#include "frame/information.h"
#include "platform/system.h"

namespace {

constexpr unsigned defaultVersion = 8;
constexpr CountedString defaultListSeparator(",");

/// An item of the international settings, counted from 1, or `fallback` if it is no text.
std::string_view Setting(const XLOPER& settings, std::size_t item, std::string_view fallback) {
    const std::span<const XLOPER> items = ViewAsArray(settings).elements;
    // Items count from 1, so item 5 is items[4]. A list that is too short gives the fallback, and
    // so does an empty text, which lets callers take front() of the result.
    if (items.size() < item || !IsText(items[item - 1])) return fallback;
    const std::string_view text = TextOf(items[item - 1]);
    return text.empty() ? fallback : text;
}

}  // namespace

CountedString ModuleName;
bool EnglishMode = true;
bool ToolbarLoaded = false;
bool VbMode = false;
unsigned ExcelVersion = defaultVersion;
CountedString ListSeparator = defaultListSeparator;
CountedString ListSeparatorText = defaultListSeparator;
char RowLetter = 'R';
char ColLetter = 'C';

void ReadModuleName() {
    const ExcelValue path = Ask(xlGetName);
    if (IsText(path)) ModuleName = CountedString(TextOf(path));
}

void ReadSettings() {
    const std::string path = PathBesideModule(3, "ini");
    const auto read = [&](const char* key, const char* fallback, std::size_t length) {
        return platform::ReadProfileString(path.c_str(), "SETTINGS", key, fallback, length);
    };
    std::string language = read("Language", "en", 2);
    // Lowered so that "EN" and "En" also select English.
    for (char& character : language) character = cp1252::ToLower(character);
    EnglishMode = language == "en";
    ToolbarLoaded = read("Toolbar", "0", 1) == "1";
}

// The mode is on if Excel can evaluate this name. A refused call arrives here as #VALUE! and so
// leaves it off.
void ReadVbMode() { VbMode = !IsError(Ask(xlfEvaluate, TempString("VbXelvarisInst"))); }

void ReadExcelVersion() {
    ExcelVersion = defaultVersion;
    const ExcelValue version = Ask(WorkspaceInfo::Version);
    if (!IsText(version)) return;
    const std::string_view text = TextOf(version);
    // Parsing stops at the first character that is no digit: "11.0" gives 11. Without a leading
    // digit ExcelVersion keeps the default set above.
    std::from_chars(text.data(), text.data() + text.size(), ExcelVersion);
}

void ReadInternationalSettings() {
    const ExcelValue settings = Ask(WorkspaceInfo::International);
    ListSeparator = CountedString(Setting(settings, 5, defaultListSeparator));
    ListSeparatorText = CountedString(ListSeparator.view().substr(0, 1));
    RowLetter = Setting(settings, 6, "R").front();
    ColLetter = Setting(settings, 7, "C").front();
}

std::string PathBesideModule(std::size_t dropped, std::string_view ending) {
    std::string_view stem = ModuleName;
    // Limited to the length, since removing more than the view holds is undefined. With 3 and
    // "ini", "C:\A\B.xll" becomes "C:\A\B.ini"; the dot stays.
    stem.remove_suffix(std::min(dropped, stem.size()));
    return std::string(stem).append(ending);
}
