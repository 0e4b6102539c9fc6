// Texts in the form that Excel exchanges: a length byte, then the characters in Windows-1252.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "frame/failure.h"
#include "platform/cp1252.h"
#include "platform/xlcall.h"

/// A text in a buffer of its own. Growing beyond the capacity fails with #VALUE!.
template <std::size_t capacity>
class BasicCountedString {
    static_assert(capacity <= maxTextLength);

public:
    constexpr BasicCountedString() = default;
    constexpr explicit BasicCountedString(std::string_view text) { Append(text); }

    constexpr std::size_t size() const { return static_cast<unsigned char>(bytes_[0]); }
    constexpr bool empty() const { return size() == 0; }
    constexpr std::string_view view() const { return {bytes_.data() + 1, size()}; }
    constexpr operator std::string_view() const { return view(); }

    /// The length byte and the characters, as an XLOPER points at them.
    constexpr const char* counted() const { return bytes_.data(); }

    constexpr void Append(std::string_view text) {
        if (text.size() > capacity - size()) Fail(xlerrValue);
        std::copy(text.begin(), text.end(), bytes_.begin() + 1 + size());
        bytes_[0] = static_cast<char>(size() + text.size());
    }

    constexpr void Append(char character) { Append({&character, 1}); }

private:
    std::array<char, 1 + capacity> bytes_{};
};

/// A literal of the UTF-8 source, converted by the compiler. One that is too long, or that holds a
/// character outside Windows-1252, does not compile.
template <std::size_t capacity>
class BasicLiteral : public BasicCountedString<capacity> {
public:
    constexpr BasicLiteral() = default;
    consteval BasicLiteral(const char* utf8) {
        for (std::string_view rest = utf8; !rest.empty();) {
            this->Append(cp1252::TakeFromUtf8(rest).value());
        }
    }
};

using CountedString = BasicCountedString<maxTextLength>;
using CountedLiteral = BasicLiteral<maxTextLength>;
