// The workbook functions when Excel refuses one of their calls.
#include "tests/unit/excel_test.h"

namespace {

class WorkbookTest : public ExcelTest {
protected:
    /// Refuses each of a formula's calls of Excel in turn. The result must be an error value or the
    /// right one, and the next calculation must be right again.
    void ExpectNoWrongResult(const std::string& formula, const std::string& expected) {
        ASSERT_EQ(Run(formula), expected);
        for (int refused = 1;; ++refused) {
            SCOPED_TRACE(formula + ", call " + std::to_string(refused) + " refused");
            int calls = 0;
            excel.addin.interceptor = [&](int) {
                return ++calls == refused ? xlretFailed : xlretSuccess;
            };
            const std::string result = Run(formula);
            excel.addin.interceptor = nullptr;
            if (calls < refused) return;
            EXPECT_TRUE(result == expected || result.starts_with('#')) << result;
            EXPECT_EQ(Run(formula), expected);
        }
    }
};

TEST_F(WorkbookTest, ARefusalIsNotTakenForAnAnswer) {
    for (const char* statement :
         {"saved-in C:\\Work", "add chart Graph", "Sheet2!A7 := 7", "Sheet3!A7 := 8",
          "page-break C21", "B1:B2 := {=A1:A2}", "style r1c1"}) {
        Run(statement);
    }
    ExpectNoWrongResult("=FILENAME(TRUE)", R"("C:\Work\Book1.xls")");
    ExpectNoWrongResult("=SHEETNAME(2,2,1)", R"("C:\Work\[Book1.xls]Sheet2")");
    ExpectNoWrongResult("=LASTROW(Sheet2!A:A)", "7");
    ExpectNoWrongResult("=FORMULATEXT(B1,1,,,TRUE)", R"("{=A1:A2}")");
    ExpectNoWrongResult("=PAGENUM(C21)", "4");
    ExpectNoWrongResult("=SHEETOFFSET(\"Sheet2!A7\",1)", "8");
    ExpectNoWrongResult("=SUM(UNION.OFFSET((Sheet2!A1,Sheet2!A6),\"1\"))", "7");
    ExpectNoWrongResult("=XLM.GET.CELL(1,Sheet2!A1:A2)", R"({"R1C1";"R2C1"})");
}

TEST_F(WorkbookTest, ARefusalLeavesThe3DOccurrencesInStep) {
    Run("Sheet2!A1:B1 := {1,10}");
    Run("Sheet3!A1:B1 := {2,20}");
    Run("Sheet4!A1:B1 := {4,40}");
    ExpectNoWrongResult("=SUM(THREED(Sheet2:Sheet4!B1)-THREED(Sheet2:Sheet4!A1))", "63");
    ExpectNoWrongResult(
        "=SUM(COUNTIF.3D(Sheet2:Sheet4!B1,{10,\">0\"}))*10+COUNTIF.3D(Sheet2:Sheet3!A1,\">0\")",
        "42");
}

}  // namespace
