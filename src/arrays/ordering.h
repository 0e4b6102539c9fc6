// The order of mixed values, and the sort that puts them in it.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "frame/value.h"
#include "platform/system.h"

enum class SortOrder { Ascending, Descending };

constexpr SortOrder SortOrderOf(double number) {
    return number == 0 ? SortOrder::Descending : SortOrder::Ascending;
}

namespace detail {

/// The low byte of the type word falls from errors through logicals, texts and numbers to empties.
constexpr int TypeRank(const XLOPER& value) { return value.xltype & 0xFF; }

/// Two values of one rank that are not numbers.
inline int CompareOthers(const XLOPER& left, const XLOPER& right) {
    if (IsText(left)) return platform::CompareText(TextOf(left), TextOf(right));
    if (IsBoolean(left)) return left.val.boolean - right.val.boolean;
    return IsError(left) ? left.val.err - right.val.err : 0;
}

}  // namespace detail

/// Negative if `left` sorts first, positive if `right` does. In either order errors come first,
/// then logicals, texts, numbers and empties.
inline int CompareValues(const XLOPER& left, const XLOPER& right, SortOrder order) {
    // Most sorts are of numbers, so they take the shortest way.
    if (IsNumber(left) && IsNumber(right)) [[likely]] {
        if (left.val.num == right.val.num) return 0;
        return (left.val.num < right.val.num) == (order == SortOrder::Ascending) ? -1 : 1;
    }
    const int byType = detail::TypeRank(right) - detail::TypeRank(left);
    if (byType != 0) return byType;
    const int byValue = detail::CompareOthers(left, right);
    return order == SortOrder::Ascending ? byValue : -byValue;
}

/// The positions below `count`, sorted by the three-way `compare`; equal ones stay in their order.
///
/// The library's sorts may leave their range when a comparison contradicts itself, and the system's
/// text order is not ours to vouch for. This merge sort gives a permutation whatever it is told.
template <class Position, class Compare>
std::vector<Position> SortedPositions(std::size_t count, Compare compare) {
    std::vector<Position> positions(count);
    std::iota(positions.begin(), positions.end(), Position{0});
    std::vector<Position> merged(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        auto out = merged.begin();
        for (auto left = positions.begin(); left != positions.end();) {
            const auto middle = std::ranges::next(left, width, positions.end());
            const auto end = std::ranges::next(middle, width, positions.end());
            auto right = middle;
            while (left != middle && right != end) {
                *out++ = compare(*left, *right) <= 0 ? *left++ : *right++;
            }
            out = std::copy(right, end, std::copy(left, middle, out));
            left = end;
        }
        positions.swap(merged);
    }
    return positions;
}
