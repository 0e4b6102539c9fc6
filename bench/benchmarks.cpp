// Times exported procedures, with xlAutoFree and on ready arguments, beside plain code that does
// the same work. Prints the best time of each and their ratio.
#include <NTL/ZZ.h>
#include <benchmark/benchmark.h>
#include <pcre.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

#include "host/arguments.h"
#include "host/excel.h"

namespace {

using namespace host;
using Doubles = std::vector<double>;

// Makes 256 by 256 matrices, so a table holds 65,536 cells and a row of the working matrix in
// GaussJordan, with the identity beside it, holds 512 numbers.
constexpr std::size_t side = 256;
// The largest count that fits 16 bits. Row positions then run from 0 to 65534, which is what lets
// Sort keep them as std::uint16_t.
constexpr std::size_t height = 65535;

// One procedure and its plain counterpart. The name ties the parts together: the add-in's run is
// registered under it, the plain code's under the name with "/baseline" added, and main finds both
// times again by these two keys.
struct Comparison {
    std::string name;
    // Must be in upper case, since TimeAddin looks it up in the add-in's functions as it stands.
    std::string function;
    // Kept as plain values. TimeAddin turns them into machine arguments once, before the clock
    // starts.
    std::vector<Value> arguments;
    // Owns copies of its input, because the vectors it was made from are gone when it runs.
    std::function<void()> baseline;
};

/// Whole numbers below `limit`.
Doubles RandomNumbers(std::size_t count, unsigned limit) {
    // Default-seeded and shared by all calls, so a run gets the same numbers as the last one, as
    // long as the comparisons are built in the same order.
    static std::mt19937 random;
    Doubles numbers(count);
    std::ranges::generate(numbers, [&] { return static_cast<double>(random() % limit); });
    return numbers;
}

// The numbers lie row by row, and their count must be a multiple of `columns`: 196,605 numbers in
// 3 columns make 65,535 rows.
Value Table(const Doubles& numbers, std::size_t columns) {
    return Array{numbers.size() / columns, columns, {numbers.begin(), numbers.end()}};
}

Comparison Product() {
    const Doubles a = RandomNumbers(side * side, 1000);
    const Doubles b = RandomNumbers(side * side, 1000);
    // Sums stay exact in a double: with entries up to 999, a cell is at most 256 * 999 * 999 =
    // 255,488,256.
    const auto baseline = [=] {
        Doubles product(side * side);
        for (std::size_t i = 0; i < side; ++i) {
            // With `k` outside `j`, the inner loop runs along a row of `b` and a row of the
            // product, both contiguous in memory, instead of jumping down a column.
            for (std::size_t k = 0; k < side; ++k) {
                const double factor = a[i * side + k];
                for (std::size_t j = 0; j < side; ++j) {
                    product[i * side + j] += factor * b[k * side + j];
                }
            }
        }
        // Without a use of the result the compiler could drop the whole computation.
        benchmark::DoNotOptimize(product.data());
    };
    return {"mmult", "MMULT.EXT", {Table(a, side), Table(b, side)}, baseline};
}

// Inverts by reducing the left half of a double-width matrix to the identity while the same row
// operations turn the right half, which starts as the identity, into the inverse. The matrix must
// be invertible, as a pivot is divided by without a test.
void GaussJordan(const Doubles& matrix) {
    constexpr std::size_t width = 2 * side;
    Doubles work(side * width);
    const auto row = [&](std::size_t i) { return work.data() + i * width; };
    for (std::size_t i = 0; i < side; ++i) {
        std::copy_n(&matrix[i * side], side, row(i));
        row(i)[side + i] = 1;
    }
    for (std::size_t k = 0; k < side; ++k) {
        // Takes the largest entry left in the column as pivot, which keeps the factors small and
        // so limits rounding errors.
        std::size_t best = k;
        for (std::size_t i = k; i < side; ++i) {
            if (std::abs(row(i)[k]) > std::abs(row(best)[k])) best = i;
        }
        // Columns left of `k` are finished and not read again, so the swap can begin at `k`.
        if (best != k) std::swap_ranges(row(k) + k, row(k) + width, row(best) + k);
        const double pivot = row(k)[k];
        // Begins after column `k`: the pivot's own column is known to become a unit column, and no
        // later step reads it.
        for (std::size_t j = k + 1; j < width; ++j) row(k)[j] /= pivot;
        for (std::size_t i = 0; i < side; ++i) {
            // Rows above the pivot are cleared as well as those below, so no back substitution
            // follows.
            if (i == k) continue;
            const double factor = row(i)[k];
            for (std::size_t j = k + 1; j < width; ++j) row(i)[j] -= factor * row(k)[j];
        }
    }
    benchmark::DoNotOptimize(work.data());
}

Comparison Inverse() {
    const Doubles matrix = RandomNumbers(side * side, 1000);
    return {"minverse", "MINVERSE.EXT", {Table(matrix, side)}, [=] { GaussJordan(matrix); }};
}

Comparison Sort() {
    constexpr std::size_t keyCount = 3;
    // Three keys of 40 values allow 64,000 combinations, fewer than the 65,535 rows, so some rows
    // are certain to tie on all keys.
    const Doubles keys = RandomNumbers(height * keyCount, 40);  // Few values: every key is needed.
    const auto baseline = [=] {
        std::vector<std::uint16_t> positions(height);
        std::iota(positions.begin(), positions.end(), 0);
        // Sorts positions rather than rows. Being stable, it leaves rows with equal keys in their
        // first order, which makes the resulting index unique.
        std::stable_sort(positions.begin(), positions.end(), [&](std::size_t a, std::size_t b) {
            const double* const left = &keys[a * keyCount];
            const double* const right = &keys[b * keyCount];
            return std::lexicographical_compare(left, left + keyCount, right, right + keyCount);
        });
        benchmark::DoNotOptimize(positions.data());
    };
    return {"vsort", "VSORT.IDX", {Table(keys, keyCount), 1.0}, baseline};
}

Comparison CountDistinct() {
    const Doubles numbers = RandomNumbers(height, 50000);
    const auto baseline = [=] {
        // Sorts a fresh copy on each run, so that later runs do not start from sorted numbers. The
        // time of the copy counts too.
        Doubles sorted = numbers;
        std::ranges::sort(sorted);
        // After sorting, equal numbers are neighbours, and `unique` moves one of each to the
        // front: 3, 5, 5, 7 leaves a distance of 3.
        benchmark::DoNotOptimize(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    };
    return {"countdiff", "COUNTDIFF", {Table(numbers, 1)}, baseline};
}

Comparison Regex() {
    constexpr const char* pattern = R"([A-Z]{2}-\d+)";
    std::vector<std::string> texts;
    for (const double number : RandomNumbers(height, 1000000)) {
        // Gives each text one match in its middle, such as "AB-1234", between words that the
        // pattern has to pass over.
        texts.push_back("Invoice AB-" + std::to_string(std::lround(number)) + " of 6 March");
    }
    const auto baseline = [=] {
        for (const std::string& text : texts) {
            const char* problem = nullptr;
            int offset = 0;
            std::array<int, 100> vector;
            // Compiled anew for each text, so the baseline includes 65,535 compilations and not
            // just the matching.
            pcre* const compiled = pcre_compile(pattern, 0, &problem, &offset, nullptr);
            benchmark::DoNotOptimize(pcre_exec(compiled, nullptr, text.data(),
                                               static_cast<int>(text.size()), 0, PCRE_NOTEMPTY,
                                               vector.data(), vector.size()));
            pcre_free(compiled);
        }
    };
    const Array column{height, 1, {texts.begin(), texts.end()}};
    return {"regex", "REGEX.MID", {column, std::string(pattern)}, baseline};
}

Comparison NextPrime() {
    // Ten to the power of 199, a number of 200 digits. It goes to the add-in as text because a
    // double could not carry all of its digits.
    const std::string digits = '1' + std::string(199, '0');
    const auto start = NTL::conv<NTL::ZZ>(digits.c_str());
    return {"nextprime", "PN.NEXT", {digits}, [=] {
                // The 10 is the number of Miller-Rabin trials, so the baseline finds a probable
                // prime, not a proven one.
                benchmark::DoNotOptimize(NTL::NextPrime(start, 10));
            }};
}

// Calls the procedure directly instead of through Addin::Call, whose conversions and checks would
// otherwise be timed as well.
void TimeAddin(benchmark::State& state, Excel& excel, const Comparison& comparison) {
    const RegisteredFunction& function = excel.addin.functions.at(comparison.function);
    const auto autoFree = reinterpret_cast<void (*)(XLOPER*)>(excel.addin.Export("xlAutoFree"));
    // Holds the records that the arguments point to, so it must outlive the loop.
    Storage storage;
    const auto arguments = PassArguments(excel, function.ArgumentLetters(), comparison.arguments,
                                         Rights::Worksheet, storage);
    // The whole loop counts as a single call of the add-in. Without a call in progress, Serve
    // would end the process as soon as the procedure called Excel.
    excel.addin.Within({comparison.function}, [&] {
        while (state.KeepRunning()) {
            auto* const result =
                static_cast<XLOPER*>(os::Invoke(function.procedure, arguments, false).word);
            if (result->xltype == xltypeErr) {
                throw std::runtime_error(comparison.function + " failed");
            }
            // Done inside the timed loop: the release is part of the cost of a call, and results
            // would otherwise pile up over the iterations.
            if ((result->xltype & xlbitDLLFree) != 0) autoFree(result);
        }
    });
}

class BestTimes : public benchmark::BenchmarkReporter {
public:
    // Returning false would stop the benchmarks from running.
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skips aggregates such as mean and median, which repeated runs add.
            if (run.run_type != Run::RT_Iteration) continue;
            // `emplace` leaves an existing entry alone, so the infinite start value is set only
            // for the first run of a name.
            double& best = milliseconds.emplace(run.run_name.function_name, HUGE_VAL).first->second;
            // The time is per iteration and in nanoseconds, the library's default unit: 2,500,000
            // becomes 2.5 ms.
            best = std::min(best, run.GetAdjustedCPUTime() / 1e6);
        }
    }

    std::map<std::string, double> milliseconds;
};

}  // namespace

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    Excel excel(XELVARIS_LIBRARY);
    // Has to come before the timing, which looks up the functions that the add-in has registered
    // by then.
    excel.addin.OpenOnce();

    // The registered benchmarks refer to these elements, so the vector must stay alive and
    // unchanged until they have run.
    const std::vector comparisons{Product(),       Inverse(), Sort(),
                                  CountDistinct(), Regex(),   NextPrime()};
    for (const Comparison& comparison : comparisons) {
        benchmark::RegisterBenchmark(comparison.name.c_str(), [&](benchmark::State& state) {
            TimeAddin(state, excel, comparison);
        });
        benchmark::RegisterBenchmark((comparison.name + "/baseline").c_str(),
                                     [&](benchmark::State& state) {
                                         while (state.KeepRunning()) comparison.baseline();
                                     });
    }
    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    for (const Comparison& comparison : comparisons) {
        // A filter on the command line may have left this comparison out. It must keep or drop
        // both halves together, since the lookup of the baseline throws if only the add-in's run
        // took place.
        if (!best.milliseconds.contains(comparison.name)) continue;
        const double addin = best.milliseconds.at(comparison.name);
        const double baseline = best.milliseconds.at(comparison.name + "/baseline");
        std::printf("%-10s %9.3f ms %9.3f ms %6.2f\n", comparison.name.c_str(), addin, baseline,
                    addin / baseline);
    }
    // Comes before the exit code is chosen, because leaks are found only here and count as
    // breaches.
    excel.addin.Shutdown();
    return excel.addin.breaches.empty() ? 0 : 1;
} catch (const std::exception& problem) {
    std::fprintf(stderr, "%s\n", problem.what());
    return 1;
}
