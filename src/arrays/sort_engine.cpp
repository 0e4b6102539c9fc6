/*
 * Turns the arguments of a sort into a flat list of keys and sorts positions on it, leaving the
 * data where it is. TriPrepareKeys walks the key and order pairs, AddKeys splits each key argument
 * into its columns or rows, and ReadOrders supplies their orders. TriCompare then decides between
 * two positions. The keys point into the arguments' own elements, so those must stay alive until
 * the sort ends. TriResultSize works apart from this and only cuts a shape to the calling range.
 */
#include "arrays/sort_engine.h"

#include "arrays/common.h"
#include "arrays/ordering.h"

namespace {

constexpr std::size_t maxKeyCount = 65535;

/// One column or row of a key argument, read in place.
struct Key {
    const XLOPER* TriKeyBase;
    std::size_t TriKeyStride;
    SortOrder TriKeyOrder;

    const XLOPER& At(std::size_t position) const { return TriKeyBase[position * TriKeyStride]; }
};

/// The order of each of the `count` keys of one argument.
std::vector<SortOrder> ReadOrders(Direction direction, const XLOPER& order, std::size_t count) {
    // A single number applies to every key of the argument, and a missing order counts as 0.
    std::vector<SortOrder> orders(count, SortOrderOf(IsNumber(order) ? NumberOf(order) : 0));
    if (IsMissing(order) || IsNumber(order)) return orders;

    const ExcelValue TriOrderValue = Coerce(order, xltypeMulti);
    const Shape shape = ShapeOf(ArrayOf(TriOrderValue));
    // An order array needs one entry per key, laid out across the sort: a vertical sort on 3 key
    // columns takes 1 row of 3 orders, not a column of 3.
    if (shape.Along(direction) != 1 || shape.Across(direction) != count) Fail(xlerrValue);
    std::ranges::transform(ElementsOf(TriOrderValue), orders.begin(), [](const XLOPER& element) {
        return SortOrderOf(IsNil(element) ? 0 : NumberOf(element));
    });
    return orders;
}

void AddKeys(std::vector<Key>& keys, Direction direction, std::size_t length,
             const ArrayView& argument, const XLOPER& order) {
    const std::size_t count = ShapeOf(argument).Across(direction);
    if (ShapeOf(argument).Along(direction) != length) Fail(xlerrValue);
    if (keys.size() + count > maxKeyCount) Fail(xlerrValue);

    const std::vector<SortOrder> orders = ReadOrders(direction, order, count);
    const XLOPER* const first = argument.elements.data();
    for (std::size_t i = 0; i < count; ++i) {
        // Elements are stored row by row. With 3 columns in a vertical sort, key 1 starts at
        // element 1 and steps by 3, so position 2 reads element 7. A row is contiguous, so its
        // step is 1.
        keys.push_back(direction == Direction::Vertical ? Key{first + i, count, orders[i]}
                                                        : Key{first + i * length, 1, orders[i]});
    }
}

int TriCompare(std::span<const Key> keys, std::size_t left, std::size_t right) {
    for (const Key& key : keys) {
        const int comparison = CompareValues(key.At(left), key.At(right), key.TriKeyOrder);
        if (comparison != 0) return comparison;
    }
    return 0;
}

}  // namespace

TriIndex TriPrepareKeys(Direction direction, const XLOPER& array, const KeyPairs& pairs) {
    if (IsMissing(array)) Fail(xlerrNA);
    const std::size_t length = ShapeOf(ArrayOf(array)).Along(direction);

    std::vector<Key> keys;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const bool missing = IsMissing(*pairs[i]);
        if (missing && i > 0) break;
        // When the first key is missing, all columns or rows of the array become keys, and the
        // first order still applies to them.
        AddKeys(keys, direction, length, ArrayOf(missing ? array : *pairs[i]), *pairs[i + 1]);
    }
    return SortedPositions<TriIndex::value_type>(
        length, [&](std::size_t left, std::size_t right) { return TriCompare(keys, left, right); });
}

Shape TriResultSize(Shape full) {
    const ExcelValue caller = AskCaller();
    if (!IsCallingRange(caller)) return full;
    const Shape range = ShapeOf(AreasOf(caller).front());
    if (range.rows == 1 && range.columns == 1) return full;
    return {std::min(full.rows, range.rows), std::min(full.columns, range.columns)};
}
