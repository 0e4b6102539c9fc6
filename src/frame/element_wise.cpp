/*
 * Turns arguments into array views and measures how far they overlap. A view points into the
 * scratch value or the argument, so both must outlive it.
 */
#include "frame/element_wise.h"

#include <algorithm>

namespace {

void Include(std::size_t count, std::size_t& smallestAboveOne, std::size_t& largest) {
    // A smallest of 1 means that no larger count has come yet. Counts 3, 1, 2 give 3, 3, 2.
    if (smallestAboveOne == 1 || (count > 1 && count < smallestAboveOne)) smallestAboveOne = count;
    largest = std::max(largest, count);
}

}  // namespace

MultiArg AsMultiArg(const XLOPER& argument) {
    if (IsArray(argument)) return {{}, ArrayOf(argument)};
    MultiArg converted{Coerce(argument, xltypeMulti), ViewAsArray(argument)};
    if (IsArray(converted.scratch)) converted.view = ArrayOf(converted.scratch);
    return converted;
}

BroadcastDims ArrayBroadcastDims(std::span<const ArrayView> arrays) {
    BroadcastDims dims;
    for (const ArrayView& array : arrays) {
        Include(array.rows, dims.minRows, dims.maxRows);
        Include(array.columns, dims.minColumns, dims.maxColumns);
    }
    return dims;
}
