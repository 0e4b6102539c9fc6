// Every function when Excel or the heap lets it down, at each point in turn; and its use of memory.
#include "tests/unit/excel_test.h"
#include "tests/whole/typical_calls.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT: the runtime's name

namespace {

class FaultsTest : public ExcelTest {
protected:
    void SetUp() override {
        for (const char* statement : typicalWorkbooks) Run(statement);
    }

    /// `arm(n)` prepares a fault at the n-th step; `disarm()` says whether that step was reached.
    template <class Arm, class Disarm>
    void InjectEverywhere(Arm arm, Disarm disarm) {
        int faults = 0;
        for (const TypicalCall& call : typicalCalls) {
            ASSERT_EQ(Run(call.formula), call.result) << call.formula;
            const std::size_t loans = excel.addin.loans.Count();
            for (int n = 1;; ++n, ++faults) {
                SCOPED_TRACE(std::string(call.formula) + ", fault at step " + std::to_string(n));
                arm(n);
                const std::string result = Run(call.formula);
                if (!disarm()) break;
                EXPECT_TRUE(IsRightOrError(result, call.result)) << result;
                EXPECT_EQ(Run(call.formula), call.result);
                EXPECT_EQ(excel.addin.loans.Count(), loans);
            }
        }
        EXPECT_GT(faults, 0);
        std::cout << faults << " faults injected\n";
    }

    /// After "not calculated", Excel refuses every further call. It would also drop the result;
    /// here the result is looked at all the same.
    void FailEachCallWith(int returnCode) {
        int left = 0;
        const auto arm = [&](int n) {
            left = n;
            excel.addin.interceptor = [&](int /*function*/) {
                --left;
                return left == 0 || (left < 0 && returnCode == xlretUncalced) ? returnCode : 0;
            };
        };
        InjectEverywhere(arm, [&] {
            excel.addin.interceptor = nullptr;
            return left <= 0;
        });
    }

private:
    /// An array may have errors in some cells, and the right values in the others.
    bool IsRightOrError(const std::string& result, const std::string& right) {
        if (result.starts_with('#')) return true;
        const host::Array found = excel.ArrayOf(host::ReadValue(excel, result));
        const host::Array wanted = excel.ArrayOf(host::ReadValue(excel, right));
        const auto fits = [](const host::Value& cell, const host::Value& rightCell) {
            return cell.Is<host::Error>() || FormatConstant(cell) == FormatConstant(rightCell);
        };
        return found.rows == wanted.rows && std::ranges::equal(found.cells, wanted.cells, fits);
    }
};

TEST_F(FaultsTest, AnyCallOfExcelMayBeRefused) { FailEachCallWith(xlretFailed); }

TEST_F(FaultsTest, AnyCallOfExcelMayMeetAnUncalculatedCell) { FailEachCallWith(xlretUncalced); }

TEST_F(FaultsTest, AnyAllocationMayFail) {
    const auto failAllocation =
        reinterpret_cast<int (*)(int)>(excel.addin.Export("FailAllocation"));
    InjectEverywhere(failAllocation, [&] { return failAllocation(0) == 0; });
}

TEST_F(FaultsTest, TheHeapDoesNotGrow) {
    std::size_t made = 0;
    const auto heapAfter = [&](std::size_t calls) {
        for (; made < calls; ++made) Run(typicalCalls[made % std::size(typicalCalls)].formula);
        // The host's own notes.
        excel.addin.callCounts.clear();
        excel.automation.log = std::vector<std::string>();
        return __sanitizer_get_current_allocated_bytes();
    };
    const std::size_t early = heapAfter(1'000);
    EXPECT_EQ(heapAfter(100'000), early);
}

}  // namespace
