/*
 * Compiles patterns with PCRE and finds their matches one by one. ReadSearch turns the arguments
 * of a function into a search: it reads the case and the pattern, renews the shared character
 * tables if the language has changed, compiles, and converts the text last. Find writes into the
 * caller's offset vector, which the RegexMatch goes on viewing, so a match must be used before the
 * next search with that vector.
 */
#include "text/regex_adapter.h"

#include <cmath>

#include "platform/system.h"

namespace {

/// The tables, and the English name of the language that they were made for.
CharacterTables RegexTables;
std::string RegexLocaleName;

// PCRE allocates its tables with malloc by default, and free takes no pointer to const.
void FreeTables(const unsigned char* tables) { std::free(const_cast<unsigned char*>(tables)); }

/// The user can change Windows' language while Excel runs.
void RefreshRegexTables() {
    std::string name = platform::UserLanguageName();
    if (RegexTables != nullptr && name == RegexLocaleName) return;

    // pcre_maketables reads the current C locale, so the locale has to be set first.
    platform::SetCharacterLocale(name);
    const unsigned char* const tables = pcre_maketables();
    if (tables == nullptr) throw std::bad_alloc();
    // Patterns compiled earlier keep the old tables alive through their own share.
    RegexTables = CharacterTables(tables, FreeTables);
    // Stored last: if making the tables fails, the next call tries again.
    RegexLocaleName = std::move(name);
}

bool IsOmitted(const XLOPER& element) { return IsMissing(element) || IsNil(element); }

}  // namespace

std::optional<std::string_view> RegexMatch::Group(std::size_t number) const {
    if (number >= bounds_.size() / 2) return std::nullopt;
    const int start = bounds_[2 * number];
    const int end = bounds_[2 * number + 1];
    // PCRE marks a group that took no part with -1.
    if (start < 0) return std::nullopt;
    return subject_.substr(start, end - start);
}

Regex::Regex(const char* pattern, int options, CharacterTables tables)
    : tables_(std::move(tables)) {
    // pcre_compile insists on a place for the error text, though it is not used here.
    const char* errorText = nullptr;
    int errorOffset = 0;
    compiled_.reset(pcre_compile(pattern, options, &errorText, &errorOffset, tables_.get()));
    if (compiled_ == nullptr) Fail(xlerrValue);
}

std::size_t Regex::GroupCount() const {
    int count = 0;
    pcre_fullinfo(compiled_.get(), nullptr, PCRE_INFO_CAPTURECOUNT, &count);
    return count;
}

std::optional<RegexMatch> Regex::Find(std::string_view subject, std::size_t from,
                                      std::span<int> offsets) const {
    if (from > subject.size()) return std::nullopt;
    const int start = static_cast<int>(from);
    // PCRE gets the whole subject and an offset, not a shortened text, so that "^" and lookbehind
    // still see what comes before `start`.
    const int pairs =
        pcre_exec(compiled_.get(), nullptr, subject.data(), static_cast<int>(subject.size()), start,
                  PCRE_NOTEMPTY, offsets.data(), static_cast<int>(offsets.size()));
    if (pairs == PCRE_ERROR_NOMATCH) return std::nullopt;
    // A match that passes ends after `start`, so loops that go on from End() always advance.
    if (pairs < 0 || offsets[0] < start || offsets[1] <= offsets[0]) Fail(xlerrValue);

    // PCRE answers 0 for a match with more groups than the vector holds. It has then filled the
    // first two thirds, the rest being its workspace.
    return RegexMatch(subject, offsets.first(2 * (pairs > 0 ? pairs : offsets.size() / 3)));
}

std::int64_t Regex::CountMatches(std::string_view subject, std::span<int> offsets) const {
    std::int64_t count = 0;
    for (std::size_t from = 0; const auto match = Find(subject, from, offsets); ++count) {
        from = match->End();
    }
    return count;
}

std::string XlToCString(const XLOPER& value) {
    const auto upToNul = [](std::string_view text) {
        // Without a NUL, find gives npos and substr keeps the whole text.
        return std::string(text.substr(0, text.find('\0')));
    };
    return IsText(value) ? upToNul(TextOf(value)) : upToNul(CoerceToText(value));
}

RegexSearch ReadSearch(const XLOPER& text, const XLOPER& pattern, const XLOPER& caseSensitive) {
    const int option =
        IsOmitted(caseSensitive) || CoerceToBoolean(caseSensitive) ? 0 : PCRE_CASELESS;
    const std::string source = XlToCString(pattern);
    if (source.empty()) Fail(xlerrValue);
    RefreshRegexTables();
    Regex regex(source.c_str(), option, RegexTables);
    // The subject views the caller's element here, which must outlive the search.
    if (IsText(text)) return {option, std::move(regex), {}, TextOf(text)};

    FailIfError(text);
    ExcelValue converted = Coerce(text, xltypeStr);
    FailIfError(converted);
    // Taken before the move below, so the view relies on the move leaving the characters where
    // they are.
    const std::string_view subject = TextOf(converted);
    return {option, std::move(regex), std::move(converted), subject};
}

std::int64_t ReadInteger(const XLOPER& element, std::int64_t omitted) {
    if (IsOmitted(element)) return omitted;
    const double number = CoerceToNumber(element);
    // Clamped before the cast, which is undefined for a double out of range: 1e12 gives
    // 2147483647. fmax turns NaN into the lower limit.
    return static_cast<std::int64_t>(std::fmin(std::fmax(number, INT32_MIN), INT32_MAX));
}
