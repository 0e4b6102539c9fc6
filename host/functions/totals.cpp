// SUM, MIN and MAX.
#include <algorithm>
#include <numeric>

#include "host/builtins.h"

namespace host {
namespace {

/// In a range or an array only numbers count; a value given directly is converted.
std::vector<double> NumbersOf(const Call& call) {
    std::vector<double> numbers;
    const auto take = [&](const Value& cell) {
        // Errors go to ToNumber along with the numbers, while texts, logical values and blanks are
        // skipped: cells holding 1, "2" and TRUE add up to 1.
        if (cell.Is<double>() || cell.Is<Error>()) {
            numbers.push_back(ToNumber(cell, *call.excel.installation));
        }
    };
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        if (call[i].Is<Reference>()) {
            Sheet& sheet = *call.Range(i).sheet;
            // Areas are read one after another, so a cell that lies in two of them is taken twice.
            for (const Area& area : call.Range(i).areas) {
                sheet.ForEachUsedCell(area,
                                      [&](Position at) { take(call.excel.CellValue(sheet, at)); });
            }
        } else if (call[i].Is<Array>()) {
            std::ranges::for_each(call[i].As<Array>().cells, take);
        } else {
            numbers.push_back(call.Number(i));
        }
    }
    return numbers;
}

Value Sum(const Call& call) {
    const std::vector<double> numbers = NumbersOf(call);
    // The 0.0 keeps the running total a double, where a plain 0 would cut each partial sum to an
    // integer. It is also the sum of no numbers.
    return Finite(std::accumulate(numbers.begin(), numbers.end(), 0.0));
}

Value Min(const Call& call) {
    const std::vector<double> numbers = NumbersOf(call);
    // std::ranges::min needs at least one element, so a list without numbers is answered with 0
    // first.
    return numbers.empty() ? 0 : std::ranges::min(numbers);
}

Value Max(const Call& call) {
    const std::vector<double> numbers = NumbersOf(call);
    return numbers.empty() ? 0 : std::ranges::max(numbers);
}

const Builtins builtins{
    {"SUM", xlfSum, 1, 30, Sum},
    {"MIN", xlfMin, 1, 30, Min},
    {"MAX", xlfMax, 1, 30, Max},
};

}  // namespace
}  // namespace host
