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
};

/// Calls a procedure whose signature is known only at run time.
ReturnValue Invoke(void* procedure, std::span<const Argument> arguments, bool returnsDouble);

/// Keeps the standard streams from translating line ends.
void UseBinaryStreams();

}  // namespace host::os
