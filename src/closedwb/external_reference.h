// The only kind of text that may be sent to the hidden Excel instance, which would run any macro
// code that came with it.
#pragma once

#include <optional>
#include <string_view>

/// Views into a text such as 'C:\Folder\[Workbook.xls]Sheet1'!R4C1.
struct ExternalReference {
    std::string_view text;
    std::string_view qualifier;  ///< Up to and including the "!".
    std::string_view tail;       ///< What follows it.
    bool namesSheet = false;     ///< The workbook stands in brackets, before a sheet.
    bool isName = false;         ///< The tail is a defined name, not a cell or a range.
};

/// Nothing unless the text is exactly one quoted part, a "!", and a defined name or the absolute
/// R1C1 address, in these letters, of one cell or range.
std::optional<ExternalReference> ParseExternalReference(std::string_view text, char rowLetter,
                                                        char columnLetter);
