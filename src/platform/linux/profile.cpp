// Stands in for the reader of .ini files.
#include <strings.h>

#include <fstream>

#include "platform/system.h"

namespace platform {
namespace {

std::string Trimmed(const std::string& text) {
    // The carriage return is a blank too, because getline leaves it at the end of a line that ends
    // in CR LF.
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsName(const std::string& text, const char* name) {
    return strcasecmp(Trimmed(text).c_str(), name) == 0;
}

}  // namespace

std::string ReadProfileString(const char* path, const char* section, const char* key,
                              const char* fallback, std::size_t maxLength) {
    std::ifstream file(path);
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        line = Trimmed(line);
        const std::size_t equals = line.find('=');
        if (line.starts_with('[')) {
            // "[Main]" has its bracket at 5, so 4 characters are taken from position 1. Without a
            // closing bracket the rest of the line is the name.
            inSection = IsName(line.substr(1, line.find(']') - 1), section);
        } else if (inSection && equals != std::string::npos &&
                   IsName(line.substr(0, equals), key)) {
            // The first match wins, and only the first equals sign splits the line, so a value may
            // contain others.
            return Trimmed(line.substr(equals + 1)).substr(0, maxLength);
        }
    }
    // A file that cannot be opened yields no lines and ends here too.
    return std::string(fallback).substr(0, maxLength);
}

}  // namespace platform
