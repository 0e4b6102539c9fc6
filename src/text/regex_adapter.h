// What the REGEX functions share: PCRE behind owning types, and the reading of their arguments.
#pragma once

#include <pcre.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/excel.h"

/// Room for the bounds of a match and of its first 32 groups.
using OffsetVector = std::array<int, 100>;

/// A match of one character at least. It views the subject and the offset vector of its search.
class RegexMatch {
public:
    /// `bounds` are pairs of offsets: the whole match's, then each group's up to the last one set.
    RegexMatch(std::string_view subject, std::span<const int> bounds)
        : subject_(subject), bounds_(bounds) {}

    std::size_t Start() const { return bounds_[0]; }
    std::size_t End() const { return bounds_[1]; }
    std::string_view Text() const { return subject_.substr(Start(), End() - Start()); }

    bool HasGroups() const { return bounds_.size() > 2; }

    /// Nothing for a group that took no part or does not exist. Group 0 is the whole match.
    std::optional<std::string_view> Group(std::size_t number) const;

private:
    std::string_view subject_;
    std::span<const int> bounds_;
};

/// PCRE's character classes and case mapping; null for its built-in ones, which know ASCII only.
/// A compiled pattern points at its tables, and shares them because a nested call can replace them.
using CharacterTables = std::shared_ptr<const unsigned char>;

class Regex {
public:
    /// A pattern that PCRE rejects fails with #VALUE!.
    explicit Regex(const char* pattern, int options = 0, CharacterTables tables = nullptr);

    std::size_t GroupCount() const;

    /// The first match that is not empty, from the offset `from` on. A search that PCRE gives up
    /// fails with #VALUE!, and so does a match that \K has turned round or moved before `from`.
    std::optional<RegexMatch> Find(std::string_view subject, std::size_t from,
                                   std::span<int> offsets) const;

    /// Matches do not overlap: each search starts at the end of the match before it.
    std::int64_t CountMatches(std::string_view subject, std::span<int> offsets) const;

private:
    struct Free {
        void operator()(pcre* compiled) const { std::free(compiled); }
    };

    CharacterTables tables_;
    std::unique_ptr<pcre, Free> compiled_;
};

/// A value as a C text, which ends at the first NUL.
std::string XlToCString(const XLOPER& value);

/// The arguments that every REGEX function has, for one element.
struct RegexSearch {
    int caseOption;  ///< 0 or PCRE_CASELESS.
    Regex regex;
    ExcelValue convertedText;  ///< Holds the subject, unless the element was a text already.
    std::string_view subject;
};

/// The first of the case, the pattern and the text that is at fault decides the error.
RegexSearch ReadSearch(const XLOPER& text, const XLOPER& pattern, const XLOPER& caseSensitive);

/// Truncated, and clamped to 32 bits so that sums cannot overflow. `omitted` also serves a blank.
std::int64_t ReadInteger(const XLOPER& element, std::int64_t omitted);
