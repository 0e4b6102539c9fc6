// TAB.JOINDRE / ARRAY.JOIN: ranges, arrays and single values stacked in one column.
#include <vector>

#include "arrays/common.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// R lets a range arrive as a reference, where P would convert it first. AppendArea depends on this
// to check the size before conversion, and ReturnJoined to go through the areas of a multiple
// selection. The 29 R letters match ITEM_PARAMETERS.
constexpr RegistrationRecord record{
    .typeText = "PRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    .helpTopic = 77,
    .french = {"TabUnir",
               "TAB.JOINDRE",
               "Elément 1,...",
               "Crée un tableau vertical d'une seule colonne à partir d'éléments divers (plages, "
               "nombres, textes...)",
               {"Elément 1 à Elément 29 représentent les éléments à joindre. "}},
    .english = {"TabUnir_Eng",
                "ARRAY.JOIN",
                "Item 1,...",
                "Joins various items (ranges, numbers, strings...) in a vertical array and returns "
                "this array",
                {"Item 1 to 29 are the items to join. "}},
};

/// Copies made by Excel, since the values of a range are released as soon as they are read.
using Column = std::vector<ExcelValue>;

// Each append goes through this check first, so column.size() stays within maxArrayExtent and the
// subtraction cannot wrap. With 10 places left, 10 elements pass and 11 give #VALUE!.
void RequireRoom(const Column& column, std::size_t count) {
    if (count > maxArrayExtent - column.size()) Fail(xlerrValue);
}

void TabUnirAppend(Column& column, std::span<const XLOPER> elements) {
    RequireRoom(column, elements.size());
    for (const XLOPER& element : elements) column.push_back(CopyOf(element));
}

void AppendArea(Column& column, const XLOPER& reference) {
    // Before Excel converts it: no array holds the 65536 rows of a whole column.
    const XLREF& area = AreasOf(reference).front();
    RequireRoom(column, RowCount(area) * ColumnCount(area));
    // The elements passed on below are a view into this value, so it has to live until
    // TabUnirAppend has copied them.
    const ExcelValue values = Coerce(reference, xltypeMulti);
    TabUnirAppend(column, ElementsOf(values));
}

XLOPER* ReturnJoined(std::initializer_list<const XLOPER*> items) {
    Column column;
    // Items are stacked in argument order, and the areas of one item follow each other.
    for (const XLOPER* item : items) {
        if (IsReference(*item)) {
            ForEachArea(*item, [&](const XLOPER& area) { AppendArea(column, area); });
        } else if (!IsMissing(*item)) {
            TabUnirAppend(column, ViewAsArray(*item).elements);
        }
    }
    // Reached with nothing when all items were missing. It also keeps an array of zero rows from
    // being built.
    if (column.empty()) Fail(xlerrNA);

    // The texts are the copies Excel made, so the result is told that Excel owns them.
    ResultArray result(column.size(), 1, TextOwner::Excel);
    for (std::size_t row = 0; row < column.size(); ++row) {
        // Moving hands each copy over to the result, and column is not read again afterwards.
        SetExcelValue(result.At(row, 0), std::move(column[row]));
    }
    return result.Return();
}

}  // namespace

// A stdcall procedure has to declare every one of its arguments.
#define ITEM_PARAMETERS                                                                         \
    const XLOPER *item1, const XLOPER *item2, const XLOPER *item3, const XLOPER *item4,         \
        const XLOPER *item5, const XLOPER *item6, const XLOPER *item7, const XLOPER *item8,     \
        const XLOPER *item9, const XLOPER *item10, const XLOPER *item11, const XLOPER *item12,  \
        const XLOPER *item13, const XLOPER *item14, const XLOPER *item15, const XLOPER *item16, \
        const XLOPER *item17, const XLOPER *item18, const XLOPER *item19, const XLOPER *item20, \
        const XLOPER *item21, const XLOPER *item22, const XLOPER *item23, const XLOPER *item24, \
        const XLOPER *item25, const XLOPER *item26, const XLOPER *item27, const XLOPER *item28, \
        const XLOPER *item29
// The order has to follow ITEM_PARAMETERS, since it sets the order of the stacked column.
#define ITEMS                                                                                      \
    item1, item2, item3, item4, item5, item6, item7, item8, item9, item10, item11, item12, item13, \
        item14, item15, item16, item17, item18, item19, item20, item21, item22, item23, item24,    \
        item25, item26, item27, item28, item29

XLL_EXPORT(XLOPER*) TabUnir(ITEM_PARAMETERS) {
    // The braced list exists until ReturnJoined has returned, which is long enough because only
    // the pointers are read.
    return Guarded([&] { return ReturnJoined({ITEMS}); });
}

XLL_EXPORT(XLOPER*) TabUnir_Eng(ITEM_PARAMETERS) { return TabUnir(ITEMS); }

void RegisterTabUnir() { TwinRegistration(record); }
