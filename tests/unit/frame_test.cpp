// The frame's own code, called directly while the host plays Excel.
#include "frame/environment.h"
#include "frame/matrix_func.h"
#include "tests/unit/excel_test.h"

namespace {

// Calls the frame's functions from the test itself, while the simulated Excel answers them.
// AsAddin sets up the constants, runs the work as if inside a command, and then checks that no
// memory of Excel's is still on loan. Argument turns the text of a constant into an XLOPER that
// lives as long as the test, and Take reads a result and frees it, so a test compares plain texts.
class FrameTest : public ExcelTest {
protected:
    void AsAddin(const std::function<void()>& work) {
        InitXlConstants();
        excel.addin.Within({"test", host::Rights::Command}, work);
        EXPECT_EQ(excel.addin.loans.Count(), 0U);
    }

    const XLOPER& Argument(std::string_view constant) {
        const host::Value value = host::ReadValue(excel, constant);
        // A list does not move its elements as it grows, so references to earlier arguments stay
        // valid.
        return arguments_.emplace_back(host::Encode(value, *excel.activeSheet, storage_));
    }

    /// Reads and releases a result as Excel would.
    std::string Take(XLOPER* result) {
        // Reading comes first, since xlAutoFree may release the text that the result points to.
        std::string text = host::FormatConstant(host::Decode(*result, excel));
        if ((result->xltype & xlbitDLLFree) != 0) xlAutoFree(result);
        return text;
    }

private:
    host::Storage storage_;
    std::list<XLOPER> arguments_;
};

int Repeat(XLOPER& cell, const XLOPER& text, const XLOPER& count) {
    // The returned code becomes the error of this cell alone, as the -1 among the cases below
    // shows.
    if (NumberOf(count) < 0) return xlerrNum;
    std::string repeated;
    for (int i = 0; i < NumberOf(count); ++i) repeated += TextOf(text);
    SetHeapText(cell, repeated);
    return 0;
}

TEST_F(FrameTest, AFullPoolRefusesOneCallAndIsThenEmpty) {
    AsAddin([] {
        // Remembers the first record of an empty pool. Getting it again below shows that the
        // refused call has emptied the pool.
        const XLOPER* const start = TempNumber(1).record;
        while (TempAlloc() != nullptr) continue;
        EXPECT_FALSE(Ask(xlfSum, TempNumber(1)).Succeeded());
        const Temporary next = TempNumber(2);
        EXPECT_EQ(next.record, start);
        EXPECT_EQ(NumberOf(Ask(xlfSum, next)), 2);
    });
}

TEST_F(FrameTest, TheEnvironmentIsExcelsOrThatOfAnEnglishExcel97) {
    const auto environment = [&] {
        AsAddin(ReadExcelVersion);
        AsAddin(ReadInternationalSettings);
        // Joins version, list separator, row letter and column letter: "11;LC" is version 11, a
        // semicolon, L and C.
        return std::to_string(ExcelVersion) + std::string(ListSeparatorText) + RowLetter +
               ColLetter;
    };
    Run("installation french");
    EXPECT_EQ(environment(), "11;LC");
    Run("refuse GET.WORKSPACE");
    EXPECT_EQ(environment(), "8,RC");
}

TEST_F(FrameTest, AnArrayReleasesItsTextsWhetherReturnedOrAbandoned) {
    AsAddin([&] {
        const auto build = [&](bool abandon) {
            ResultArray array(1, 2, TextOwner::Excel);
            SetExcelValue(array.At(0, 0), Coerce(MakeNumber(7), xltypeStr));
            // Fails while the array already holds a text of Excel's, which must then be released
            // as the exception passes.
            if (abandon) Fail(xlerrRef);
            array.At(0, 1) = MakeNumber(8);
            return array.Return();
        };
        EXPECT_EQ(Take(Guarded([&] { return build(false); })), R"({"7",8})");
        EXPECT_FALSE(MultiHoldsExcelStrings);
        EXPECT_EQ(Take(Guarded([&] { return build(true); })), "#REF!");
        EXPECT_FALSE(MultiHoldsExcelStrings);
        EXPECT_EQ(Take(Guarded([] { return ResultArray(65536, 1).Return(); })), "#VALUE!");
    });
}

TEST_F(FrameTest, MatrixFuncConvertsBroadcastsAndKeepsErrorsInTheirCells) {
    // {"a";1} with {1,2} repeats the column and the row into a 2 x 2 result, where 1 becomes the
    // text "1" and then "11". A third text without a count gives #N/A, and 256 letters exceed the
    // 255 of a counted string.
    const struct {
        const char* text;
        const char* count;
        const char* expected;
    } cases[] = {
        {R"({"a"})", R"("2")", R"("aa")"},
        {R"({"a";1})", "{1,2}", R"({"a","aa";"1","11"})"},
        {R"({"a","b","c"})", "{1,2}", R"({"a","bb",#N/A})"},
        {R"("a")", R"({1,-1,"x",#NULL!,256})", R"({"a",#NUM!,#VALUE!,#NULL!,#VALUE!})"},
        {R"({"a","b"})", "#NULL!", "{#NULL!,#NULL!}"},
        {"#REF!", "{1,2}", "#REF!"},
    };
    AsAddin([&] {
        for (const auto& test : cases) {
            MatrixSpace::MatrixFunc engine(Repeat, XlResult, xlbitDLLFree);
            // Arguments are added in the order of Repeat's parameters.
            engine.AddArg(Argument(test.text), XlIntStr, true, XlNoDefault);
            engine.AddArg(Argument(test.count), XlIntNum, true, XlNum0);
            EXPECT_EQ(Take(engine.Compute()), test.expected);
        }
    });
}

TEST_F(FrameTest, TheDriverRepeatsSingleRowsAndPadsBeyondTheCommonPart) {
    AsAddin([&] {
        const auto add = [](XLOPER& cell, const XLOPER& a, const XLOPER& b) {
            cell = MakeNumber(CoerceToNumber(a) + CoerceToNumber(b));
        };
        const auto sum = [&](const char* a, const char* b) {
            return Take(ElementWise(XlResult, TextOwner::None, add, Argument(a), Argument(b)));
        };
        EXPECT_EQ(sum("1", R"("2")"), "3");
        // The row {1,#REF!} serves both rows of the column, so its error appears in each.
        EXPECT_EQ(sum("{10;20}", "{1,#REF!}"), "{11,#REF!;21,#REF!}");
        // Two rows are not repeated for three: the third has no partner and gives #N/A.
        EXPECT_EQ(sum("{1;2;3}", "{10;20}"), "{11;22;#N/A}");
        Run("refuse xlCoerce");
        // Numbers must be added without asking Excel to convert them.
        EXPECT_EQ(sum("1", "{1,2}"), "{2,3}");
    });
}

}  // namespace
