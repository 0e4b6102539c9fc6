/*
 * Runs files of statements and compares what each one prints with the text behind its arrow.
 * RunFile passes lines to RunLine, which executes them one after another in the current Excel, so
 * a statement sees what earlier ones did until a restart replaces that Excel. Breaches that the
 * add-in has gathered count as failures too, and are reported at the place where they arose.
 * Failures are printed at once, and the counts decide the result at the end.
 */
#include "host/cases.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <utility>

#include "host/statements.h"
#include "host/text.h"

namespace host {
namespace {

// Holds views only, so the line given to Split must outlive it.
struct Case {
    std::string_view statement;
    std::optional<std::string_view> expected;
};

/// Splits at the first arrow that is in no "text" and in no 'sheet name'.
Case Split(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"' || line[i] == '\'') {
            // Jumps to the closing quote, so that in ="a => b" => x only the second arrow splits.
            // A doubled quote closes the text and opens it again. If a quote is never closed, the
            // whole line is the statement.
            i = line.find(line[i], i + 1);
            if (i == std::string_view::npos) break;
        } else if (line.substr(i).starts_with(" =>")) {
            // An arrow with nothing behind it expects empty text, which differs from the missing
            // arrow below, where no output is expected.
            return {line.substr(0, i), Trim(line.substr(i + 3))};
        }
    }
    return {line, std::nullopt};
}

bool AreClose(const Value& expected, const Value& actual) {
    if (!expected.Is<double>() || !actual.Is<double>()) {
        return FormatConstant(expected) == FormatConstant(actual);
    }
    // The tolerance is relative to the expected number, 2e-10 for 200. For an expected 0 it would
    // vanish, so there it is 1e-12 itself.
    const double scale = expected.As<double>() == 0 ? 1 : std::abs(expected.As<double>());
    return std::abs(expected.As<double>() - actual.As<double>()) <= 1e-12 * scale;
}

bool Matches(Excel& excel, std::string_view expected, const std::string& actual) {
    // A leading ~ asks for a comparison by value, with a tolerance for numbers; other expectations
    // must match to the letter.
    if (!expected.starts_with('~')) return expected == actual;
    const Array wanted = excel.ArrayOf(ReadValue(excel, expected.substr(1)));
    const Array found = excel.ArrayOf(ReadValue(excel, actual));
    // Equal rows and an equal count of cells imply equal columns, so 2x3 never matches 3x2.
    return wanted.rows == found.rows && std::ranges::equal(wanted.cells, found.cells, AreClose);
}

class Runner {
public:
    explicit Runner(const std::string& addinLibrary) : addinLibrary_(addinLibrary) {}

    void RunFile(const std::string& path) {
        std::ifstream file(path);
        place_ = path;
        if (!file) return Fail("can't be read");
        // Needed even if a Markdown block restarts at once, because Quit expects an Excel to be
        // there.
        excel_.emplace(addinLibrary_);
        int number = 0;
        const bool isDocument = path.ends_with(".md");
        bool inCases = !isDocument;
        for (std::string line; std::getline(file, line);) {
            place_ = (path + ':' + std::to_string(++number) + ": ").append(line);
            if (isDocument && line.starts_with("```")) {
                inCases = line == "```cases";
                if (inCases) RunLine("restart");
            } else if (inCases) {
                RunLine(Trim(line));
            }
        }
        place_ = path + ": at the end";
        Quit();
    }

    bool Report() const {
        std::cout << passed_ << " passed, " << failed_ << " failed\n";
        // A run in which no case was counted is no success.
        return passed_ > 0 && failed_ == 0;
    }

private:
    void RunLine(std::string_view line) {
        if (line.empty() || line.starts_with('#')) return;
        if (line == "restart") {
            Quit();
            excel_.emplace(addinLibrary_);
            return;
        }
        // A breach is a failure at the next line, unless that line asks for it.
        if (!line.starts_with("breaches")) FailOnBreaches();
        try {
            RunCase(Split(FromUtf8(line)));
        } catch (const std::exception& problem) {
            Fail(problem.what());
        }
        // Breaches come to light only before the next statement, so the place of this one is kept
        // for them.
        breachPlace_ = place_;
    }

    void RunCase(const Case& test) {
        const Output actual = Execute(*excel_, test.statement);
        // A statement that rightly prints nothing is not counted as passed.
        if (!actual && !test.expected) return;
        if (actual && test.expected && Matches(*excel_, *test.expected, *actual)) {
            ++passed_;
        } else {
            Fail("expected: " + std::string(test.expected.value_or("no output")) +
                 "\n    actual:   " + actual.value_or("no output"));
        }
    }

    void Quit() {
        // Reports what the last statement left behind before Shutdown can add breaches of its own,
        // which the second call then reports at the present place.
        FailOnBreaches();
        excel_->addin.Shutdown();
        breachPlace_ = place_;
        FailOnBreaches();
        excel_.reset();
    }

    void FailOnBreaches() {
        // Empties the list while reading it, so that each breach is reported once.
        for (const std::string& breach : std::exchange(excel_->addin.breaches, {})) {
            Fail(breach, breachPlace_);
        }
    }

    void Fail(const std::string& problem) { Fail(problem, place_); }

    void Fail(const std::string& problem, const std::string& place) {
        ++failed_;
        std::cout << place << "\n    " << ToUtf8(problem) << std::endl;
    }

    // Refers to the caller's string, which must outlive the runner.
    const std::string& addinLibrary_;
    std::optional<Excel> excel_;
    std::string place_;
    std::string breachPlace_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace

bool RunCases(const std::string& addinLibrary, std::span<const std::string> files) {
    Runner runner(addinLibrary);
    for (const std::string& file : files) runner.RunFile(file);
    return runner.Report();
}

}  // namespace host
