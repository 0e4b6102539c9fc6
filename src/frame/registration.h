// Binding worksheet names to exported procedures, with their texts for the Function Wizard.
#pragma once

#include <initializer_list>

#include "frame/counted_string.h"

/// A function's texts in one language.
struct RegistrationTexts {
    CountedLiteral procedure;
    CountedLiteral name;
    CountedLiteral argumentNames;
    CountedLiteral functionHelp;
    /// Excel's wizard cuts the end off the last of these, so that one ends with a blank.
    std::initializer_list<CountedLiteral> argumentHelps;
};

struct RegistrationRecord {
    /// The result's type letter, then one for each argument; "!" is volatile, "#" macro-sheet
    /// rights.
    CountedLiteral typeText;
    int helpTopic;
    RegistrationTexts french;
    RegistrationTexts english;
    /// The names never take the prefix "VB_".
    bool fixedNames = false;
};

/// Both names of each function work in formulas; the wizard lists those of the user's language.
/// All the French ones are registered first.
void TwinRegistration(std::initializer_list<const RegistrationRecord*> records);
inline void TwinRegistration(const RegistrationRecord& record) { TwinRegistration({&record}); }

enum class MacroType { Hidden = 0, Listed = 1 };

/// Listed, except in the VB-prefix mode.
MacroType VbMacroType();

/// Only the name of the user's language is registered.
void SwitchedRegistration(const RegistrationRecord& record,
                          MacroType macroType = MacroType::Listed);

/// A name that the wizard does not show, and that never takes the prefix. `typeText` may be empty.
void HiddenRegistration(const CountedLiteral& procedure, const CountedLiteral& typeText,
                        const CountedLiteral& name);

void RegisterVersion();
