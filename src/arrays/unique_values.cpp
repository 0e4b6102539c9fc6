// VALEURS.UNIQUES / UNIQUEVALUES: the different values of an array, sorted.
#include "arrays/common.h"
#include "arrays/ordering.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PPJ",
    .helpTopic = 13,
    .french = {"ValeursUniques",
               "VALEURS.UNIQUES",
               "Table,Tri",
               "Renvoie le contenu d'une plage ou d'un tableau en éliminant les valeurs dupliquées "
               "(sur une seule colonne)",
               {"Table d'origine (plage ou tableau)",
                "Ordre de tri :  0 (ou omis) = tri décroissant, autre valeur = tri croissant. "}},
    .english = {"ValeursUniques_Eng",
                "UNIQUEVALUES",
                "Array,Order",
                "Returns the contents of a range or array without duplicate values (returns a "
                "one-column array).",
                {"Array or range", "Sort order :  0 (or missing) = descending, 1 = ascending. "}},
};

/// The position of the first of each value, in sorted order. Empty cells are no value.
std::vector<std::uint16_t> UniquePositions(std::span<const XLOPER> elements, SortOrder order) {
    const auto ValeursUniquesCompare = [&](std::size_t left, std::size_t right) {
        return CompareValues(elements[left], elements[right], order);
    };
    const auto equal = [&](std::size_t left, std::size_t right) {
        return ValeursUniquesCompare(left, right) == 0;
    };
    auto positions = SortedPositions<std::uint16_t>(elements.size(), ValeursUniquesCompare);
    std::erase_if(positions, [&](std::size_t position) { return IsNil(elements[position]); });
    positions.erase(std::unique(positions.begin(), positions.end(), equal), positions.end());
    return positions;
}

/// A macro gets a row of the values alone. A cell gets a column as long as the table, so that the
/// rest of an array formula shows blank.
ResultArray PrepareResult(std::size_t valueCount, std::size_t elementCount) {
    if (!IsError(AskCaller())) return {elementCount, 1};
    if (valueCount == 0) Fail(xlerrNum);
    return {1, valueCount};
}

}  // namespace

XLL_EXPORT(XLOPER*) ValeursUniques(const XLOPER* table, std::int32_t order) {
    return Guarded([&] {
        const std::span<const XLOPER> elements = ElementsOf(*table);
        if (elements.size() > maxArrayExtent) Fail(xlerrValue);
        const std::vector<std::uint16_t> positions = FailIfOutOfMemory(
            xlerrNum, [&] { return UniquePositions(elements, SortOrderOf(order)); });

        ResultArray result = PrepareResult(positions.size(), elements.size());
        const std::span<XLOPER> cells = result.Cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = i < positions.size() ? elements[positions[i]] : EmptyText();
        }
        return result.Return();
    });
}

XLL_EXPORT(XLOPER*) ValeursUniques_Eng(const XLOPER* table, std::int32_t order) {
    return ValeursUniques(table, order);
}

void RegisterValeursUniques() { TwinRegistration(record); }
