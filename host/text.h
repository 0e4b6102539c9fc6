// Texts. Inside the host they are Windows-1252, as in Excel; UTF-8 is for input and output.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace host {

/// Throws std::runtime_error for a character outside Windows-1252.
std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view text);

std::string Upper(std::string_view text);
bool EqualIgnoringCase(std::string_view left, std::string_view right);
std::string_view Trim(std::string_view text);

/// Takes the first word, and the blanks around it, off a text.
std::string_view TakeWord(std::string_view& text);

std::string Join(std::span<const std::string> items, std::string_view separator);

/// `text` between two quotes, with each quote inside it doubled.
std::string Quoted(std::string_view text, char quote);

}  // namespace host
