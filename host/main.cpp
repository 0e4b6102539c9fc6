// The simulated Excel's command line.
#include <iostream>

#include "host/cases.h"
#include "host/scope_exit.h"
#include "host/statements.h"
#include "host/text.h"

namespace host {
namespace {

constexpr const char* usage = "usage: xlhost ADDIN [--language en|fr] [--list] [STATEMENT... | -]\n"
                              "       xlhost ADDIN [--load-first LIBRARY] --cases FILE...";

struct Options {
    std::string addinLibrary;
    std::string firstLibrary;  ///< In the process before the add-in is.
    std::string language;
    bool list = false;
    bool cases = false;
    std::vector<std::string> operands;
};

Options ReadOptions(std::span<char*> arguments) {
    if (arguments.empty()) throw std::runtime_error(usage);
    Options options;
    options.addinLibrary = arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--language" && i + 1 < arguments.size()) {
            options.language =
                ReadChoice<const char*>(arguments[++i], {{"en", "en"}, {"fr", "fr"}});
        } else if (argument == "--load-first" && i + 1 < arguments.size()) {
            options.firstLibrary = arguments[++i];
        } else if (argument == "--list") {
            options.list = true;
        } else if (argument == "--cases") {
            options.cases = true;
        } else if (argument.starts_with("--")) {
            throw std::runtime_error(usage);
        } else {
            options.operands.emplace_back(argument);
        }
    }
    if (options.operands.empty() && !options.list) options.operands.emplace_back("-");
    return options;
}

void ThrowOnBreaches(const Addin& addin) {
    if (addin.breaches.empty()) return;
    std::string message = "the add-in broke the rules of the C API";
    for (const std::string& breach : addin.breaches) message += "\n    " + ToUtf8(breach);
    throw std::runtime_error(message);
}

void RunStatement(Excel& excel, const std::string& statement) {
    if (Trim(statement).empty()) return;
    try {
        const Output output = Execute(excel, FromUtf8(statement));
        if (output) std::cout << ToUtf8(*output) << std::endl;
    } catch (const std::exception& problem) {
        throw std::runtime_error(ToUtf8(problem.what()) + "\n    in: " + statement.substr(0, 200));
    }
    ThrowOnBreaches(excel.addin);
}

void RunOperands(Excel& excel, const Options& options) {
    if (options.list) {
        excel.addin.OpenOnce();
        for (const std::vector<Value>& arguments : excel.addin.registrations) {
            std::cout << ToUtf8(FormatRegistration(arguments, "\t")) << '\n';
        }
    }
    for (const std::string& operand : options.operands) {
        if (operand != "-") {
            RunStatement(excel, operand);
            continue;
        }
        for (std::string line; std::getline(std::cin, line);) RunStatement(excel, line);
    }
}

void RunStatements(const Options& options) {
    Excel excel(options.addinLibrary);
    if (!options.language.empty()) Execute(excel, "settings Language=" + options.language);
    {
        const ScopeExit shutdown([&] { excel.addin.Shutdown(); });
        RunOperands(excel, options);
    }
    ThrowOnBreaches(excel.addin);
}

}  // namespace
}  // namespace host

int main(int count, char** arguments) {
    host::os::UseBinaryStreams();
    try {
        const host::Options options = host::ReadOptions(std::span(arguments, count).subspan(1));
        std::optional<host::os::Library> first;
        if (!options.firstLibrary.empty()) first.emplace(options.firstLibrary);
        if (options.cases) return host::RunCases(options.addinLibrary, options.operands) ? 0 : 1;
        host::RunStatements(options);
        return 0;
    } catch (const std::exception& problem) {
        std::cerr << "error: " << problem.what() << '\n';
        return 1;
    }
}
