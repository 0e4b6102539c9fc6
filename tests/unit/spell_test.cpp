// Logique, which takes more arguments than a formula can pass.
#include <array>
#include <tuple>

#include "frame/value.h"
#include "tests/unit/excel_test.h"

namespace {

// Calls the exported Logique procedure through a function pointer instead of from a formula. The
// first two of its 29 operands are texts and the rest are marked missing. Each result is decoded
// by the host and compared as the text of a constant.
class LogiqueTest : public ExcelTest {
protected:
    /// Combines "FC" and "3F".
    std::string Logique(std::uint8_t operation, std::int32_t radix) {
        const CountedString first("FC");
        const CountedString second("3F");
        std::array<XLOPER, 29> numbers;
        numbers.fill(MakeMissing());
        numbers[0] = MakeText(first);
        numbers[1] = MakeText(second);

        const auto call = [&](const auto&... number) {
            using Procedure = XLOPER* (*)(std::uint8_t, std::int32_t, decltype(&number)...);
            // The pack expands to 29 pointers after the two integers. The cast is unchecked, so
            // this signature must match the export.
            const auto procedure = reinterpret_cast<Procedure>(excel.addin.Export("Logique"));
            return host::FormatConstant(
                host::Decode(*procedure(operation, radix, &number...), excel));
        };
        std::string result;
        excel.addin.OpenOnce();
        excel.addin.Within({"Logique"}, [&] { result = std::apply(call, numbers); });
        return result;
    }
};

TEST_F(LogiqueTest, HasFourOperationsAndIgnoresTheRadix) {
    EXPECT_EQ(Logique(0, 16), "\"3C\"");
    EXPECT_EQ(Logique(1, 16), "\"FF\"");
    EXPECT_EQ(Logique(2, 16), "\"C3\"");
    // The sum 252 + 63 is 315, which is 13B in hexadecimal, even though the radix given is 10.
    EXPECT_EQ(Logique(3, 10), "\"13B\"");
    EXPECT_EQ(Logique(4, 16), "#VALUE!");
}

}  // namespace
