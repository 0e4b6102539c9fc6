// COUNTA, COUNTBLANK and COUNTIF.
#include <algorithm>

#include "host/builtins.h"
#include "host/functions/criteria.h"

namespace host {
namespace {

/// The cells of a range that pass a test. Those never filled are tested once for all.
template <class Test>
double CountCells(Excel& excel, const Reference& range, Test passes) {
    std::size_t count = 0;
    for (const Area& area : range.areas) {
        std::size_t unused = area.Rows() * area.Columns();
        range.sheet->ForEachUsedCell(area, [&](Position cell) {
            --unused;
            if (passes(excel.CellValue(*range.sheet, cell))) ++count;
        });
        if (passes(Value())) count += unused;
    }
    return static_cast<double>(count);
}

const Reference& OneArea(const Call& call) {
    call.Range(0).OnlyArea();
    return call.Range(0);
}

Value CountA(const Call& call) {
    const auto isFilled = [](const Value& cell) { return !cell.Is<Empty>(); };
    double count = 0;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        count += call[i].Is<Reference>()
                     ? CountCells(call.excel, call.Range(i), isFilled)
                     : static_cast<double>(std::ranges::count_if(call.Table(i).cells, isFilled));
    }
    return count;
}

/// An empty text counts as blank.
Value CountBlank(const Call& call) {
    return CountCells(call.excel, OneArea(call), [](const Value& cell) {
        return cell.IsBlank() || (cell.Is<std::string>() && cell.As<std::string>().empty());
    });
}

/// An array of criteria gives an array of counts.
Value CountIf(const Call& call) {
    const Reference& range = OneArea(call);
    return CellByCell(call.excel, call.arguments.subspan(1), [&](std::span<const Value> criterion) {
        return CountCells(call.excel, range, [&](const Value& cell) {
            return Meets(cell, criterion[0], *call.excel.installation);
        });
    });
}

const Builtins builtins{
    {"COUNTA", xlfCounta, 1, 30, CountA},
    {"COUNTBLANK", xlfCountblank, 1, 1, CountBlank},
    {"COUNTIF", xlfCountif, 2, 2, CountIf},
};

}  // namespace
}  // namespace host
