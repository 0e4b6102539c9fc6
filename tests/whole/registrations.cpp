// Checks all the registrations against their table, in both languages and in the VB-prefix mode.
// Usage: registrations ADDIN TABLE
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/statements.h"

namespace {

using namespace host;
using Lines = std::vector<std::string>;

// Compares what the add-in registers with a table, once for each pairing of language and VB-prefix
// mode, each time in a new Excel. Check sets the mode before it opens the add-in, compares the
// registrations, calls the procedures, then shuts the add-in down to see what it removes. Each
// step adds its findings to one list of problems, and a single problem in any mode makes the exit
// code 1.
struct Mode {
    std::string language;
    bool vbPrefix;
};

std::string Field(const std::vector<Value>& registration, std::size_t index) {
    return ToText(registration[index], englishInstallation);
}

/// Each as its name, procedure and macro type.
Lines Expected(const std::string& tablePath, const Mode& mode) {
    Lines expected;
    std::ifstream table(tablePath);
    for (std::string line; std::getline(table, line);) {
        std::string name, procedure, registeredIn, listedIn, inVbMode;
        std::istringstream(line) >> name >> procedure >> registeredIn >> listedIn >> inVbMode;
        // The language may stand anywhere in the column. A blank line leaves registeredIn empty
        // and so is skipped as well.
        if (name == "#" || registeredIn.find(mode.language) == std::string::npos) continue;
        if (mode.vbPrefix && inVbMode != "unchanged") name.insert(0, "VB_");
        // A function that is not listed is still expected to be registered, but with macro type 0
        // instead of 1.
        const bool listed = listedIn.find(mode.language) != std::string::npos &&
                            !(mode.vbPrefix && inVbMode == "hidden");
        expected.push_back(name.append(" ").append(procedure).append(listed ? " 1" : " 0"));
    }
    return expected;
}

void CheckOrder(const Addin& addin, const Lines& expected, Lines& problems) {
    Lines actual;
    for (const auto& registration : addin.registrations) {
        actual.push_back(Field(registration, 3) + ' ' + Field(registration, 1) + ' ' +
                         Field(registration, 5));
    }
    if (actual == expected) return;
    // Only the first difference is reported, since one missing row would shift all those after it.
    // An end iterator means that this list ran out first.
    const auto [wanted, found] = std::ranges::mismatch(expected, actual);
    problems.push_back("expected " + (wanted == expected.end() ? "no more" : *wanted) + ", found " +
                       (found == actual.end() ? "no more" : *found));
}

/// Under Wine, the host measures what each call takes off the stack. 1 suits every type letter.
void CallEveryProcedure(Addin& addin) {
    for (const auto& [name, function] : addin.functions) {
        addin.Call(name, std::vector<Value>(function.ArgumentLetters().size(), 1.0));
    }
}

void CheckRemoval(Addin& addin, Lines& problems) {
    const auto registered = addin.functions;
    // Emptied so that only what Shutdown registers is left to read below. The functions were
    // copied beforehand, to have the full list to check against.
    addin.registrations.clear();
    addin.Shutdown();
    std::set<std::string> removed{"EXCEL4"};
    for (const auto& registration : addin.registrations) removed.insert(Field(registration, 3));
    for (const auto& entry : registered) {
        // The removals are looked up by the plain name, so VB_ is cut off: VB_LASTROW is sought as
        // LASTROW.
        const std::string name = entry.first.substr(entry.first.starts_with("VB_") ? 3 : 0);
        if (!removed.contains(name)) problems.push_back(name + " is in no removal table");
    }
}

Lines Check(const std::string& library, const std::string& tablePath, const Mode& mode) {
    Excel excel(library);
    Execute(excel, "settings Language=" + mode.language);
    if (mode.vbPrefix) Execute(excel, "name VbXelvarisInst TRUE");
    excel.addin.OpenOnce();

    Lines problems;
    CheckOrder(excel.addin, Expected(tablePath, mode), problems);
    CallEveryProcedure(excel.addin);
    CheckRemoval(excel.addin, problems);
    // Read last, so that breaches during the calls and the shutdown are included.
    problems.insert(problems.end(), excel.addin.breaches.begin(), excel.addin.breaches.end());
    return problems;
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: registrations ADDIN TABLE");
    bool passed = true;
    for (const Mode& mode : {Mode{"en", false}, {"fr", false}, {"en", true}, {"fr", true}}) {
        for (const std::string& problem : Check(arguments[1], arguments[2], mode)) {
            std::cout << mode.language << (mode.vbPrefix ? ", VB prefix: " : ": ") << problem
                      << '\n';
            passed = false;
        }
    }
    return passed ? 0 : 1;
} catch (const std::exception& problem) {
    std::cerr << problem.what() << '\n';
    return 1;
}
