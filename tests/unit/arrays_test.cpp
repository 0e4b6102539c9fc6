// The array functions at their size limits, and their properties on random data.
#include <map>
#include <random>
#include <set>

#include "arrays/ordering.h"
#include "tests/unit/excel_test.h"

namespace {

using ArraysTest = ExcelTest;

// Compares the array functions with the standard library's answers on large tables, and tries
// sizes on both sides of the limit of 65535. RandomTable makes the input from a fixed seed, so a
// failure can be repeated; Call passes it as a macro would, and NumbersIn flattens the answer row
// by row for the comparison.
std::vector<double> NumbersIn(const host::Value& array) {
    std::vector<double> numbers;
    for (const auto& cell : array.As<host::Array>().cells) numbers.push_back(cell.As<double>());
    return numbers;
}

host::Array RandomTable(std::size_t rows, std::size_t columns, unsigned choices) {
    std::mt19937 random(1);
    return host::MakeArray(rows, columns, [&](std::size_t, std::size_t) {
        return static_cast<double>(random() % choices);
    });
}

TEST_F(ArraysTest, TheLongestSortIsStable) {
    // Two columns of 50 choices make 2500 different keys for 65535 rows, so about 26 rows share
    // each key and only a stable sort gives the expected order.
    const host::Array table = RandomTable(maxArrayExtent, 2, 50);
    std::vector<double> expected(table.rows);
    std::iota(expected.begin(), expected.end(), 1);
    std::ranges::stable_sort(expected, {}, [&](double position) {
        const auto row = static_cast<std::size_t>(position) - 1;
        // The second key is negated because its order flag is 0, descending, where the first has
        // 1. Positions count from 1, hence the subtraction above.
        return std::pair(table.At(row, 0).As<double>(), -table.At(row, 1).As<double>());
    });
    EXPECT_EQ(NumbersIn(Call("VSORT.IDX", {table, host::MakeRow({1.0, 0.0})})), expected);
}

TEST_F(ArraysTest, ASortTakes65535Keys) {
    // The row {1,2} is one more key: 65534 + 1 = 65535 are accepted, and 65535 + 1 are refused.
    // The cells are blank and tie, so this last key decides.
    EXPECT_EQ(Run("=HSORT.IDX(A1:B65534,,{1,2})"), "{2,1}");
    EXPECT_EQ(Run("=HSORT.IDX(A1:B65535,,{1,2})"), "#VALUE!");
}

TEST(SortedPositions, IsAPermutationWhateverTheComparisonAnswers) {
    std::mt19937 random(1);
    // Ignores the positions and contradicts itself, which std::sort would answer with undefined
    // behaviour. The sort must still neither lose nor repeat a position.
    const auto erratic = [&](std::size_t, std::size_t) { return random() % 4 == 0 ? 1 : -1; };
    for (std::size_t count = 0; count < 100; ++count) {
        std::vector<std::uint16_t> all(count);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_TRUE(
            std::ranges::is_permutation(SortedPositions<std::uint16_t>(count, erratic), all));
    }
}

TEST_F(ArraysTest, DistinctValuesAgreeWithASet) {
    // 300 x 256 = 76800 cells.
    const host::Array wide = RandomTable(300, 256, 1000000);  // Beyond 16-bit positions.
    const std::vector<double> numbers = NumbersIn(wide);
    const std::set<double> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(Call("COUNTDIFF", {wide}).As<double>(), distinct.size());

    // 257 x 255 = 65535 cells, exactly the limit, with at most 30000 different values. The answer
    // is expected in descending order.
    const host::Array longest = RandomTable(257, 255, 30000);
    const std::vector<double> all = NumbersIn(longest);
    const std::set<double> unique(all.begin(), all.end());
    EXPECT_EQ(NumbersIn(Call("UNIQUEVALUES", {longest})),
              std::vector(unique.rbegin(), unique.rend()));
}

TEST_F(ArraysTest, TheLargestDrawHasEveryIntegerOnce) {
    std::vector<double> drawn = NumbersIn(Call("MRAND", {65535.0, 1.0}));
    // The first draws reach the whole scope: half of them are expected in its upper half.
    const auto upper = [](double number) { return number > 32768; };
    const auto upperCount = std::count_if(drawn.begin(), drawn.begin() + 2000, upper);
    // The deviation of this count is about 22, so 200 leaves nine of them.
    EXPECT_NEAR(static_cast<double>(upperCount), 1000, 200);

    std::vector<double> all(maxArrayExtent);
    std::iota(all.begin(), all.end(), 1);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, all);

    // 2 x 32769 = 65538 cells, more than a draw can fill.
    Run("A1:B32769 := {=MRAND()}");
    EXPECT_EQ(Run("=A1"), "#NUM!");
}

TEST_F(ArraysTest, EveryDrawIsAsLikelyAsAnother) {
    std::map<std::vector<double>, int> counts;
    for (int i = 0; i < 12000; ++i) ++counts[NumbersIn(Call("MRAND", {2.0, 0.0, 4.0}))];
    // Two different integers out of four, in order, give 4 x 3 = 12 draws, each expected 1000
    // times.
    EXPECT_EQ(counts.size(), 12U);
    for (const auto& [draw, count] : counts) EXPECT_NEAR(count, 1000, 220);  // Seven deviations.
}

TEST(Aleas, DrawsDifferentlyAfterEachStart) {
    const auto firstDraw = [] {
        // Each call loads the add-in into a new host, so a fixed seed would give the same draw
        // twice.
        host::Excel excel{XELVARIS_LIBRARY};
        host::Output draw = host::Execute(excel, "macro =MRAND(20)");
        excel.addin.Shutdown();
        return draw;
    };
    EXPECT_NE(firstDraw(), firstDraw());
}

TEST_F(ArraysTest, GatheredColumnsHoldAtMost65535Rows) {
    Run("A65534:A65536 := {\"x\";\"y\";\"z\"}");
    EXPECT_EQ(Run("=INDEX(ARRAY.JOIN(A1:A65534,\"last\"),65535,1)"), "\"last\"");
    EXPECT_EQ(Run("=ARRAY.JOIN(A1:A65535,1)"), "#VALUE!");
    EXPECT_EQ(Run("=ARRAY.FILTER(A1:A65536)"), "#VALUE!");
    Run("hide A1");
    // Without the hidden row, 65535 remain, and the value of A65536 comes last.
    EXPECT_EQ(Run("=INDEX(ARRAY.FILTER(A1:A65536),65535,1)"), "\"z\"");
}

}  // namespace
