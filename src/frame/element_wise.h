// Applying a function of single values to arrays, as Excel does in an array formula: a single row
// or column is repeated, and the cells that not every argument reaches are #N/A.
#pragma once

#include <array>
#include <span>
#include <tuple>

#include "frame/excel.h"
#include "frame/result.h"

/// An argument in array form.
struct MultiArg {
    ExcelValue scratch;  ///< Excel's conversion, unless the argument was an array already.
    ArrayView view;
};

/// What Excel cannot convert is viewed as an array that holds the argument itself.
MultiArg AsMultiArg(const XLOPER& argument);

struct BroadcastDims {
    // The common part, which every argument can fill.
    std::size_t minRows = 1;
    std::size_t minColumns = 1;
    // The size of the result.
    std::size_t maxRows = 1;
    std::size_t maxColumns = 1;
};

BroadcastDims ArrayBroadcastDims(std::span<const ArrayView> arrays);

inline const XLOPER& BroadcastElement(const ArrayView& array, std::size_t row, std::size_t column) {
    return array.At(array.rows > 1 ? row : 0, array.columns > 1 ? column : 0);
}

/// Calls `fill(cell, row, column)` for each cell of the common part. A Failure in it gives its
/// error in that cell alone, so `fill` stores a text as its last step.
template <class Fill>
ResultArray BroadcastResult(const BroadcastDims& dims, TextOwner texts, Fill fill) {
    ResultArray result(dims.maxRows, dims.maxColumns, texts);
    for (std::size_t row = 0; row < dims.maxRows; ++row) {
        for (std::size_t column = 0; column < dims.maxColumns; ++column) {
            XLOPER& cell = result.At(row, column);
            cell = MakeError(xlerrNA);
            try {
                if (row < dims.minRows && column < dims.minColumns) fill(cell, row, column);
            } catch (const Failure& failure) {
                cell = MakeError(failure.code);
            }
        }
    }
    return result;
}

/// The element-wise driver: calls `worker(cell, element...)` with one element of each argument,
/// and returns the cells through `record`, as a single value if there is only one.
template <class Worker, class... Arguments>
XLOPER* ElementWise(XLOPER& record, TextOwner texts, Worker worker, const Arguments&... arguments) {
    const std::array converted{AsMultiArg(arguments)...};
    const auto overViews = [&](const auto&... multi) {
        const auto fill = [&](XLOPER& cell, std::size_t row, std::size_t column) {
            worker(cell, BroadcastElement(multi.view, row, column)...);
        };
        return BroadcastResult(ArrayBroadcastDims(std::array{multi.view...}), texts, fill);
    };
    return std::apply(overViews, converted).ReturnArrayOrSingle(record);
}
