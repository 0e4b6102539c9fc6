// SUMPRODUCT and SUMIF.
#include <numeric>

#include "host/builtins.h"
#include "host/functions/criteria.h"

namespace host {
namespace {

/// What is no number counts as 0, except for an error value.
double NumberOrZero(const Value& cell) {
    if (cell.Is<Error>()) throw Error{cell.As<Error>()};
    return cell.Is<double>() ? cell.As<double>() : 0;
}

Array FactorsOf(const Call& call, std::size_t index) {
    // Assumption: a single value, unlike a cell of an array, must be a number.
    const Value factors = call.excel.Dereference(call[index]);
    if (factors.Is<Error>()) throw Error{factors.As<Error>()};
    if (!factors.Is<Array>() && !factors.Is<double>()) throw Error{xlerrValue};
    return call.excel.ArrayOf(factors);
}

Value Sumproduct(const Call& call) {
    const Array first = FactorsOf(call, 0);
    std::vector<double> products(first.cells.size(), 1);
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const Array factors = i == 0 ? first : FactorsOf(call, i);
        if (factors.rows != first.rows || factors.columns != first.columns) throw Error{xlerrValue};
        for (std::size_t cell = 0; cell < products.size(); ++cell) {
            products[cell] *= NumberOrZero(factors.cells[cell]);
        }
    }
    return Finite(std::accumulate(products.begin(), products.end(), 0.0));
}

/// Takes ranges only. The cells to add have the shape of the tested ones, from their own corner.
Value Sumif(const Call& call) {
    const Area& tested = call.Range(0).OnlyArea();
    const Reference& added = call.Range(call.Has(2) ? 2 : 0);
    const Value criterion = call.Scalar(1);
    double sum = 0;
    tested.ForEachCell([&](Position at) {
        const Value& cell = call.excel.CellValue(*call.Range(0).sheet, at);
        if (!Meets(cell, criterion, *call.excel.installation)) return;
        const Position beside =
            added.OnlyArea().At(at.row - tested.first.row, at.column - tested.first.column);
        sum += NumberOrZero(call.excel.CellValue(*added.sheet, beside));
    });
    return Finite(sum);
}

const Builtins builtins{
    {"SUMPRODUCT", xlfSumproduct, 1, 30, Sumproduct},
    {"SUMIF", xlfSumif, 2, 3, Sumif},
};

}  // namespace
}  // namespace host
