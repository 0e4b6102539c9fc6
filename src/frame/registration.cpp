/*
 * Registers exported procedures with Excel under names chosen by language and VB mode. ModuleName,
 * EnglishMode and VbMode must be read before any call here, since they decide the module path, the
 * help path, the prefix and what is listed.
 */
#include "frame/registration.h"

#include <string>

#include "frame/constants.h"
#include "frame/environment.h"
#include "frame/excel.h"

namespace {

constexpr CountedLiteral category = "Xelvaris";

Temporary TextOrMissing(const CountedString& text) {
    return text.empty() ? TempMissingArg() : TempString(text);
}

CountedString FuncName(const RegistrationRecord& record, const RegistrationTexts& texts) {
    // In VB mode "SUMX" becomes "VB_SUMX", unless the record fixes its names.
    CountedString name(VbMode && !record.fixedNames ? "VB_" : "");
    name.Append(texts.name);
    return name;
}

/// Empty when the add-in's path leaves no room for it.
CountedString HelpRef(int topic) {
    // Dropping 3 characters keeps the dot: "C:\A\B.xll" with topic 12 gives "C:\A\B.HLP!12".
    const std::string reference = PathBesideModule(3, "HLP!" + std::to_string(topic));
    return reference.size() <= maxTextLength ? CountedString(reference) : CountedString();
}

void Register(const RegistrationRecord& record, const RegistrationTexts& texts,
              MacroType macroType) {
    // Both texts are kept in locals because TempString only points at them; they must last until
    // ExcelCall returns.
    const CountedString name = FuncName(record, texts);
    const CountedString helpRef = HelpRef(record.helpTopic);

    std::array<const XLOPER*, maxExcelArguments> arguments{};
    std::size_t count = 0;
    // Excel tells these arguments apart by position, so an absent one still needs a missing value
    // in its place. More than maxExcelArguments makes at() throw.
    const auto add = [&](Temporary argument) { arguments.at(count++) = argument.record; };
    const Temporary missing{&XlMissing};  // A constant, which takes no record of the pool.
    add(TempString(ModuleName));
    add(TempString(texts.procedure));
    add(TempString(record.typeText));
    add(TempString(name));
    add(texts.argumentNames.empty() ? missing : TempString(texts.argumentNames));
    add(TempNumber(static_cast<int>(macroType)));
    add(TempString(category));
    add(missing);  // No keyboard shortcut.
    add(TextOrMissing(helpRef));
    add(TempString(texts.functionHelp));
    for (const CountedLiteral& help : texts.argumentHelps) add(TempString(help));
    // Only the filled part is passed: ExcelCall would take the null pointers behind it for a full
    // pool and refuse the call.
    ExcelCall(xlfRegister, nullptr, std::span(arguments).first(count));
}

MacroType ListedIf(bool listed) { return listed ? MacroType::Listed : MacroType::Hidden; }

}  // namespace

void TwinRegistration(std::initializer_list<const RegistrationRecord*> records) {
    // With EnglishMode on, the French names are registered as Hidden and the English ones as
    // Listed; otherwise the reverse.
    for (const auto* record : records) Register(*record, record->french, ListedIf(!EnglishMode));
    for (const auto* record : records) Register(*record, record->english, ListedIf(EnglishMode));
}

MacroType VbMacroType() { return ListedIf(!VbMode); }

void SwitchedRegistration(const RegistrationRecord& record, MacroType macroType) {
    Register(record, EnglishMode ? record.english : record.french, macroType);
}

void HiddenRegistration(const CountedLiteral& procedure, const CountedLiteral& typeText,
                        const CountedLiteral& name) {
    // The temporaries are all built inside this one argument list, and Tell sends them through
    // ExcelCall, which empties the pool afterwards. The name is passed as given, whatever VbMode
    // says.
    Tell(xlfRegister, TempString(ModuleName), TempString(procedure), TextOrMissing(typeText),
         TempString(name), TempMissingArg(), TempInteger(static_cast<int>(MacroType::Hidden)));
}
