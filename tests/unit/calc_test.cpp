// Properties of the calculation functions, over more inputs than a list of cases can hold.
#include <cmath>
#include <ctime>
#include <random>

#include "tests/unit/excel_test.h"

namespace {

using CalcTest = ExcelTest;

/// The sums of the rows, then of the columns, then of the whole table.
std::vector<double> Margins(const host::Array& table) {
    std::vector<double> sums(table.rows + table.columns + 1);
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        const double number = table.cells[i].As<double>();
        sums[i / table.columns] += number;
        sums[table.rows + i % table.columns] += number;
        sums.back() += number;
    }
    return sums;
}

void ExpectBalanced(const host::Array& table, const host::Array& rounded, double step) {
    for (const host::Value& cell : rounded.cells) {
        const double steps = cell.As<double>() / step;
        ASSERT_GE(steps, 0);
        ASSERT_NEAR(steps, std::round(steps), 1e-9);
    }
    const std::vector<double> exact = Margins(table);
    const std::vector<double> found = Margins(rounded);
    for (std::size_t i = 0; i < exact.size(); ++i) {
        ASSERT_LT(std::abs(found[i] - exact[i]), 0.999 * step) << "margin " << i;
    }
    ASSERT_NEAR(found.back(), exact.back(), 0.501 * step);
}

TEST_F(CalcTest, RoundedTablesKeepTheirTotalsAndSigns) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 1500 && !HasFailure(); ++trial) {
        const double decimals = trial % 4 - 1;
        const double step = std::pow(10, -decimals);
        // Halves and quarters of a step make ties, and many zeros leave few cells that can give.
        const unsigned parts = trial % 3 == 0 ? 20 : trial % 3 * 2;
        const auto amount = [&](std::size_t, std::size_t) {
            return random() % 3 == 0 ? 0
                                     : step * static_cast<double>(random() % (2 * parts)) / parts;
        };
        const std::size_t rows = 1 + random() % 7;
        const host::Array table = host::MakeArray(rows, 1 + random() % 7, amount);
        SCOPED_TRACE(host::FormatConstant(table));
        ExpectBalanced(table, Call("MATRIXROUND", {table, decimals}).As<host::Array>(), step);
    }
}

// Rounding leaves 32767 steps in the wrong column: too many to search the table anew for each.
TEST_F(CalcTest, RoundsTheTallestTable) {
    const host::Array table = host::MakeArray(65535, 2, [](auto, auto) { return 0.5; });
    ExpectBalanced(table, Call("MATRIXROUND", {table}).As<host::Array>(), 1);
}

TEST_F(CalcTest, MatrixTimesItsInverseIsTheIdentity) {
    constexpr std::size_t size = 256;
    std::mt19937 random(2);
    std::uniform_real_distribution<double> number(-1, 1);
    const host::Array matrix =
        host::MakeArray(size, size, [&](auto, auto) { return number(random); });
    const host::Value product = Call("MMULT.EXT", {matrix, Call("MINVERSE.EXT", {matrix})});
    for (std::size_t row = 0; row < size; ++row) {
        for (std::size_t column = 0; column < size; ++column) {
            ASSERT_NEAR(product.As<host::Array>().At(row, column).As<double>(), row == column,
                        1e-9);
        }
    }
}

// The C library's calendar, which agrees with Excel's from March 1900 on.
constexpr int serialOf1970 = 25569;
constexpr std::time_t secondsPerDay = 86400;

std::string FormatDate(int serial, const char* format) {
    const std::time_t time = (serial - serialOf1970) * secondsPerDay;
    std::string text(16, '\0');
    text.resize(std::strftime(text.data(), text.size(), format, std::gmtime(&time)));
    return text;
}

TEST_F(CalcTest, WeekNumbersAgreeWithTheCLibrary) {
    // Every day of forty years holds each kind of year; the strides go on to the calendar's end.
    for (int serial = 61; serial <= 2958465; serial += serial < 40 * 365 ? 1 : 197) {
        ASSERT_EQ(Call("ISO.WEEKNUM", {static_cast<double>(serial)}).As<double>(),
                  std::stoi(FormatDate(serial, "%V")))
            << FormatDate(serial, "%F");
    }
}

/// Month and day as 416 for 16 April, by the algorithm of Meeus, Jones and Butcher.
int EasterByMeeus(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int h = (19 * a + b - b / 4 - (b - (b + 8) / 25 + 1) / 3 + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int n = h + l - 7 * ((a + 11 * h + 22 * l) / 451) + 114;
    return n / 31 * 100 + n % 31 + 1;
}

TEST_F(CalcTest, EasterAgreesWithAnotherAlgorithm) {
    for (int year = 1900; year <= 9999; ++year) {
        const double serial = Call("EASTERDATE", {static_cast<double>(year)}).As<double>();
        ASSERT_EQ(std::stoi(FormatDate(static_cast<int>(serial), "%Y%m%d")),
                  year * 10000 + EasterByMeeus(year));
    }
}

}  // namespace
