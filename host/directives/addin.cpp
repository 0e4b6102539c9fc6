// Directives that drive the add-in's callbacks, and show or disturb its dealings with Excel.
#include <algorithm>
#include <utility>

#include "host/builtins.h"
#include "host/statements.h"
#include "host/text.h"

namespace host {
namespace {

/// The folder differs from run to run.
std::string WithoutFolder(const Addin& addin, std::string text) {
    const std::string folder = addin.folder.Path();
    const std::size_t found = text.find(folder);
    return found == std::string::npos ? text : text.replace(found, folder.size(), "<folder>");
}

int FunctionNumber(std::string_view name) {
    const Builtin* const builtin = FindBuiltin(name);
    if (builtin == nullptr) throw std::runtime_error("no such function of Excel");
    return builtin->number;
}

// Takes the settings on one line, separated by spaces: "a=1 b=2" becomes two lines under the
// heading. A value therefore can't contain a space.
Output Settings(Excel& excel, std::string_view rest) {
    std::string lines(rest);
    std::ranges::replace(lines, ' ', '\n');
    excel.addin.folder.WriteSettings("[SETTINGS]\n" + lines + '\n');
    return {};
}

Output PathLength(Excel& excel, std::string_view rest) {
    excel.addin.folder.Deepen(ReadInteger(rest));
    return {};
}

Output Callback(Excel& excel, std::string_view name) {
    excel.addin.RunCallback(std::string(name));
    return {};
}

Output Shutdown(Excel& excel, std::string_view /*rest*/) {
    excel.addin.Shutdown();
    return {};
}

Output ManagerInfo(Excel& excel, std::string_view action) {
    // The add-in is opened first, so that this directive can be the first line of a case.
    excel.addin.OpenOnce();
    return FormatConstant(excel.addin.ManagerInfo(ReadValue(excel, action)));
}

/// Registers an export as a user would with REGISTER: procedure, type text, name.
Output Register(Excel& excel, std::string_view rest) {
    excel.addin.OpenOnce();
    // TakeWord shortens rest, so the order of these reads is the order of the words. Whatever
    // remains after the type text is the name.
    void* const procedure = excel.addin.Export(std::string(TakeWord(rest)));
    if (procedure == nullptr) throw std::runtime_error("no such export");
    const std::string typeText(TakeWord(rest));
    // The name is stored in upper case, and registering it again replaces the earlier entry.
    excel.addin.functions[Upper(rest)] = {procedure, typeText};
    return {};
}

Output Registration(Excel& excel, std::string_view name) {
    excel.addin.OpenOnce();
    std::string latest = "none";
    // Goes through the whole list, so that of several registrations of one name the last is shown.
    for (const std::vector<Value>& arguments : excel.addin.registrations) {
        // The function's name is the fourth argument of a registration. It must match in case as
        // well.
        if (ToText(arguments[3], englishInstallation) != name) continue;
        // The closing bar keeps a space at the end of the last argument testable, since the
        // expected text is trimmed.
        latest = FormatRegistration(arguments, "|") + '|';
    }
    return WithoutFolder(excel.addin, latest);
}

Output Commands(Excel& excel, std::string_view /*rest*/) {
    // Taking the log empties it, so the next use shows only later commands.
    return WithoutFolder(excel.addin, ListOrNone(std::exchange(excel.commandLog, {})));
}

Output Breaches(Excel& excel, std::string_view /*rest*/) {
    // Prints empty text if there are none, so the case still needs an arrow. The runner leaves
    // breaches alone before this line, or they would already be reported as failures.
    return Join(std::exchange(excel.addin.breaches, {}), "; ");
}

Output Calls(Excel& excel, std::string_view name) {
    // Unlike the commands and breaches, the count is not reset by being shown.
    return std::to_string(excel.addin.callCounts[FunctionNumber(name)]);
}

Output Refuse(Excel& excel, std::string_view name) {
    // The number unnumbered belongs to functions that only formulas call, so with "nothing" the
    // interceptor refuses no numbered function.
    const int refused = name == "nothing" ? unnumbered : FunctionNumber(name);
    // Captures the number by value, because the interceptor is used after this directive has
    // returned.
    excel.addin.interceptor = [refused](int function) {
        return function == refused ? xlretFailed : xlretSuccess;
    };
    return {};
}

const Directives directives{
    {"settings", Settings},
    {"path-length", PathLength},
    {"callback", Callback},
    {"shutdown", Shutdown},
    {"manager-info", ManagerInfo},
    {"register", Register},
    {"registration", Registration},
    {"commands", Commands},
    {"breaches", Breaches},
    {"calls", Calls},
    {"refuse", Refuse},
};

}  // namespace
}  // namespace host
