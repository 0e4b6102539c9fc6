// What may go to the hidden instance, and every automation call failing in turn.
#include "closedwb/external_reference.h"
#include "tests/unit/excel_test.h"

namespace {

// The host's FORMULA.CONVERT would stop many of these first; a real Excel's may not.
TEST(ExternalReferenceTest, IsOneQuotedPartAndOneTarget) {
    // Passes R and C as the row and column letters, which decide whether a target reads as cells
    // or as a name.
    const auto kindOf = [](std::string_view text) -> std::string {
        const auto reference = ParseExternalReference(text, 'R', 'C');
        return !reference ? "refused" : reference->isName ? "name" : "cells";
    };
    // A doubled quote stands for one quote inside the quoted part, so the exclamation mark in the
    // second text does not end it. Whole rows and whole columns count as cells.
    for (const char* text : {"'a'!R1C1", "'a''!b [c]'''!R10C2:R20C3", "'a'!R1:R2", "'a'!C3"}) {
        EXPECT_EQ(kindOf(text), "cells") << text;
    }
    // L1C1 is a name here because the row letter is R, and R1C1x because of what follows the cell.
    for (const char* text : {"'a'!Rate", "'a'!R1C1x", "'a'!_a.1?", "'a'!\\\xD7", "'a'!L1C1"}) {
        EXPECT_EQ(kindOf(text), "name") << text;
    }
    // Anything beyond one target is refused: an operator, a second area, a call, a relative
    // reference. In 'a''!R1C1 the doubled quote leaves the quoted part open.
    for (const char* text : {"",
                             "'",
                             "'a'",
                             "'a'!",
                             "a!R1C1",
                             "'a''!R1C1",
                             "'a'b'!R1C1",
                             "'a'+F()+'b'!R1C1",
                             "'a'!'b'",
                             "'a'!R1C1:",
                             "'a'!R1C1:R2C2:R3C3",
                             "'a'!R1C1:Name",
                             "'a'!R1C1,R2C2",
                             "'a'!R1C1 R1",
                             "'a'!R1C1()",
                             "'a'!R[1]C1",
                             "'a'!b!c",
                             "'a'!1a",
                             "'a'!a|b",
                             "'a'!a\n"}) {
        EXPECT_EQ(kindOf(text), "refused") << text;
    }
}

class HiddenExcelTest : public ExcelTest {
protected:
    // The workbook is saved and then closed, so that its cells and names can only be read from
    // outside. One is B2, which holds 4.
    void SetUp() override {
        for (const char* statement : {"workbook W.xls", "saved-in C:", "A1:B2 := {1,2;3,4}",
                                      "name One B2", "name All A1:B2", "close-workbook"}) {
            Run(statement);
        }
    }

    std::string Read(const std::string& target) {
        return Run(R"(=INDIRECT.EXT("'C:\[W.xls]Sheet1'!)" + target + "\")");
    }
};

TEST_F(HiddenExcelTest, AnyCallMayFail) {
    constexpr int setUpCalls = 10;
    // The number of automation calls that each read makes after the ten of the set-up. These must
    // match the add-in: with too high a number, the last failure would never be reached and the
    // read would succeed; with too low a number, some calls would go untested.
    const std::pair<const char*, int> reads[] = {{"A1", 1}, {"A1:B2", 5}, {"One", 7}, {"All", 9}};
    for (const auto& [target, calls] : reads) {
        for (int failing = 1; failing <= setUpCalls + calls; ++failing) {
            SCOPED_TRACE(std::string(target) + ", call " + std::to_string(failing));
            excel.automation.callsUntilFailure = failing;
            EXPECT_EQ(Read(target), "#VALUE!");
            // A failure must not spoil the next read.
            EXPECT_EQ(Read("One"), "4");
            // Closing lets go of the hidden instance, so each round starts with the set-up calls
            // again.
            Run("callback xlAutoClose");
            EXPECT_EQ(excel.automation.Leaks(), std::vector<std::string>{});
        }
    }
}

TEST_F(HiddenExcelTest, TheHostNoticesLeaksAndMacroCode) {
    excel.addin.OpenOnce();
    const auto application = excel.automation.StartInstance();
    // ParseExternalReference refuses such a text, so the test hands it to the instance directly.
    const host::Value macro = std::string("'C:\\[W.xls]Sheet1'!R1C1+EXEC(1)");
    EXPECT_THROW(
        application->Invoke(host::automation::Verb::Call, "ExecuteExcel4Macro", {&macro, 1}),
        host::automation::Raised);
    // The application object is still held here, which is what the host reports as leaked.
    Run("shutdown");
    // TearDown expects no breaches, so this statement must also clear them.
    EXPECT_EQ(Run("breaches"),
              "outside any call: had another Excel run 'C:\\[W.xls]Sheet1'!R1C1+EXEC(1); "
              "an automation object was leaked; an instance of Excel was leaked");
}

}  // namespace
