// What xlAutoOpen learns about the add-in's surroundings. These are copies: nothing here points
// into Excel's memory, so all of it can be read at any time, after removal too.
#pragma once

#include <string>

#include "frame/counted_string.h"

/// The add-in's full path.
extern CountedString ModuleName;

/// The language of the settings file; French if not English.
extern bool EnglishMode;

/// The settings file asked for the toolbar companion.
extern bool ToolbarLoaded;

/// Worksheet names carry the prefix "VB_".
extern bool VbMode;

/// 7 for Excel 95, 8 for Excel 97, 11 for Excel 2003.
extern unsigned ExcelVersion;

/// What separates the arguments in a formula, and its first character alone.
extern CountedString ListSeparator;
extern CountedString ListSeparatorText;

/// The letters of an R1C1 reference in Excel's language.
extern char RowLetter;
extern char ColLetter;

/// The main window of the hidden Excel instance that reads closed workbooks.
constexpr const char* hiddenExcelWindowClass = "XLMAIN";
constexpr const char* hiddenExcelCaption = "XELVARISHIDE";

/// Keeps the path known so far if Excel does not answer.
void ReadModuleName();

void ReadSettings();
void ReadVbMode();

// Whatever Excel does not answer is taken to be as in an English Excel 97.
void ReadExcelVersion();
void ReadInternationalSettings();

/// The add-in's path with `ending` in place of its last `dropped` characters.
std::string PathBesideModule(std::size_t dropped, std::string_view ending);
