// What the host needs of the operating system, once for Linux and once for Win32.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace host::os {

class Library {
public:
    /// Throws std::runtime_error if the library can't be loaded.
    explicit Library(const std::string& path);
    Library(const Library&) = delete;
    ~Library();

    /// Null if there is no such export.
    void* Symbol(const std::string& name) const;

    /// Makes the library see this Windows language as the user's, until it is unloaded.
    void SetUserLanguage(std::uint16_t languageId) const;

private:
    void* handle_;
};

using Argument = std::variant<std::int32_t, double, void*>;

struct ReturnValue {
    void* word = nullptr;  ///< A pointer or an integer.
    double number = 0;
    bool stackBalanced =
        true;  ///< The procedure took the bytes that it was given, where that shows.
    bool controlWordKept = true;  ///< It left the x87 as it found it; checked under Windows.
};

// Control words of the x87. A Windows thread has a mantissa of 53 bits; MinGW's pow needs 64.
constexpr std::uint16_t windowsControlWord = 0x27F;
constexpr std::uint16_t hostControlWord = 0x37F;

/// Returns the word that was in force. On Linux nothing changes.
std::uint16_t ExchangeControlWord(std::uint16_t word);

/// Calls a procedure whose signature is known only at run time.
ReturnValue Invoke(void* procedure, std::span<const Argument> arguments, bool returnsDouble);

/// Keeps the standard streams from translating line ends.
void UseBinaryStreams();

}  // namespace host::os
