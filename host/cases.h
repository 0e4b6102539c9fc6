// Test cases as data: files of statements, each with the line that it must print.
#pragma once

#include <span>
#include <string>

namespace host {

/// Of a Markdown file, each block marked "cases" runs in an Excel of its own.
/// Reports every failure, then a count. True if cases ran and all passed.
bool RunCases(const std::string& addinLibrary, std::span<const std::string> files);

}  // namespace host
