// Sorting the rows or the columns of an array on several keys.
#pragma once

#include <array>
#include <vector>

#include "frame/value.h"

/// A vertical sort orders rows, and each column of a key argument is a key; a horizontal sort
/// orders columns, and each row is a key.
enum class Direction { Vertical, Horizontal };

struct Shape {
    std::size_t rows;
    std::size_t columns;

    std::size_t Along(Direction direction) const {
        return direction == Direction::Vertical ? rows : columns;
    }
    std::size_t Across(Direction direction) const {
        return direction == Direction::Vertical ? columns : rows;
    }
};

inline Shape ShapeOf(const ArrayView& array) { return {array.rows, array.columns}; }
inline Shape ShapeOf(const XLREF& area) { return {RowCount(area), ColumnCount(area)}; }

/// Fourteen keys, each followed by its order. The first missing key ends the list, except that the
/// array itself stands in for the very first.
using KeyPairs = std::array<const XLOPER*, 28>;

/// Positions along the sort, counted from 0, in sorted order.
using TriIndex = std::vector<std::uint16_t>;

/// Reads the keys and sorts on them; positions whose keys are all equal keep their order. Fails
/// with #N/A for a missing array, and with #VALUE! for any other unfit argument.
TriIndex TriPrepareKeys(Direction direction, const XLOPER& array, const KeyPairs& pairs);

/// The part of a result that the calling range shows. A single cell gets all of it, since its
/// formula may pass the array on.
Shape TriResultSize(Shape full);
