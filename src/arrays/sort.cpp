// TRIV / VSORT, TRIH / HSORT and their .IDX forms: a sorted array, or the positions that sort it.
#include "arrays/common.h"
#include "arrays/sort_engine.h"
#include "frame/argument_list.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr CountedLiteral frenchIndexArguments =
    "Clé 1,Ordre 1,Clé 2,Ordre 2,Clé 3,Ordre 3,Clé 4,Ordre 4,Clé 5,Ordre 5,"
    "Clé 6,Ordre 6,Clé 7,Ordre 7,Clé 8,Ordre 8,Clé 9,Ordre 9,Clé 10,Ordre 10,Clé 11,Ordre 11,"
    "Clé 12,Ordre 12,Clé 13,Ordre 13,Clé 14,Ordre14";
// The names follow the parameter order of TriV_Fr and TriH_Fr: the table first, then keys and
// orders in turn. A change to the order here has to go with one in the exported signatures.
constexpr CountedLiteral frenchTableArguments =
    "Table, Clé 1,Ordre 1,Clé 2,Ordre 2,Clé 3,Ordre 3,Clé 4,Ordre 4,Clé 5,Ordre 5,"
    "Clé 6,Ordre 6,Clé 7,Ordre 7,Clé 8,Ordre 8,Clé 9,Ordre 9,Clé 10,Ordre 10,Clé 11,Ordre 11,"
    "Clé 12,Ordre 12,Clé 13,Ordre 13,Clé 14,Ordre14";
constexpr CountedLiteral frenchTableHelp = "Plage ou tableau de données à trier";
constexpr CountedLiteral frenchKeyHelp = "Première(s) clé(s) - plage(s) ou tableau(x)";
constexpr CountedLiteral frenchOrderHelp =
    "Ordre(s) de tri de la première clé : 0 (ou omis) = décroissant, autre nombre = croissant";
// One text stands for keys 2 to 14 and their orders, so it has to stay last in each help list. The
// trailing space matters: Excel's Function Wizard is known to cut the end of the last argument's
// help.
constexpr CountedLiteral frenchOthersHelp = "Autres clés et ordres de tri correspondants. ";

constexpr CountedLiteral englishIndexArguments =
    "Key 1,Order 1,Key 2,Order 2,Key 3,Order 3,Key 4,Order 4,Key 5,Order 5,"
    "Key 6,Order 6,Key 7,Order 7,Key 8,Order 8,Key 9,Order 9,Key 10,Order 10,Key 11,Order 11,"
    "Key 12,Order 12,Key 13,Order 13,Key 14,Order14";
constexpr CountedLiteral englishTableArguments =
    "Array, Key 1,Order 1,Key 2,Order 2,Key 3,Order 3,Key 4,Order 4,Key 5,Order 5,"
    "Key 6,Order 6,Key 7,Order 7,Key 8,Order 8,Key 9,Order 9,Key 10,Order 10,Key 11,Order 11,"
    "Key 12,Order 12,Key 13,Order 13,Key 14,Order14";
constexpr CountedLiteral englishTableHelp = "Range or array to sort";
constexpr CountedLiteral englishKeyHelp = "First key(s) - range(s) or array(s)";
constexpr CountedLiteral englishOrderHelp =
    "Sort order(s) of the first key : 0 (or omitted) = descending, 1 = ascending";
constexpr CountedLiteral englishOthersHelp = "Other keys and corresponding sort orders. ";

// The first P is the returned XLOPER and the other 28 are the keys and orders, so the length has
// to match PARAMETERS_28. With P, Excel hands over a range as its values, not as a reference,
// which lets the sort read the elements directly.
constexpr RegistrationRecord triHIdxRecord{
    .typeText = "PPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
    .helpTopic = 5,
    .french = {"TriHIdx_Fr",
               "TRIH.IDX",
               frenchIndexArguments,
               "Renvoie les index de tri d'une plage ou d'un tableau de données (tri horizontal)",
               {frenchKeyHelp, frenchOrderHelp, frenchOthersHelp}},
    .english = {"TriHIdx_Eng",
                "HSORT.IDX",
                englishIndexArguments,
                "Returns the sort index of a range or array (horizontal sort)",
                {englishKeyHelp, englishOrderHelp, englishOthersHelp}},
};

constexpr RegistrationRecord triVIdxRecord{
    .typeText = "PPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
    .helpTopic = 5,
    .french = {"TriVIdx_Fr",
               "TRIV.IDX",
               frenchIndexArguments,
               "Renvoie les index de tri d'une plage ou d'un tableau de données (tri vertical)",
               {frenchKeyHelp, frenchOrderHelp, frenchOthersHelp}},
    .english = {"TriVIdx_Eng",
                "VSORT.IDX",
                englishIndexArguments,
                "Returns the sort index of a range or array (vertical sort)",
                {englishKeyHelp, englishOrderHelp, englishOthersHelp}},
};

// One P more than in the index records, for the table ahead of the keys. The help lists start with
// the table's text for the same reason.
constexpr RegistrationRecord triHRecord{
    .typeText = "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
    .helpTopic = 4,
    .french = {"TriH_Fr",
               "TRIH",
               frenchTableArguments,
               "Renvoie le contenu d'une plage ou d'un tableau de données trié horizontalement",
               {frenchTableHelp, frenchKeyHelp, frenchOrderHelp, frenchOthersHelp}},
    .english = {"TriH_Eng",
                "HSORT",
                englishTableArguments,
                "Sorts a range or an array (horizontal sort)",
                {englishTableHelp, englishKeyHelp, englishOrderHelp, englishOthersHelp}},
};

constexpr RegistrationRecord triVRecord{
    .typeText = "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
    .helpTopic = 4,
    .french = {"TriV_Fr",
               "TRIV",
               frenchTableArguments,
               "Renvoie le contenu d'une plage ou d'un tableau de données trié verticalement",
               {frenchTableHelp, frenchKeyHelp, frenchOrderHelp, frenchOthersHelp}},
    .english = {"TriV_Eng",
                "VSORT",
                englishTableArguments,
                "Sorts a range or an array (vertical sort)",
                {englishTableHelp, englishKeyHelp, englishOrderHelp, englishOthersHelp}},
};

// Sorts the whole table first and cuts the result afterwards, so a short calling range shows the
// first rows in sorted order and not a sort of the first rows. For a table of 10 rows and a range
// of 4, index has 10 entries and only index[0] to index[3] are read.
XLOPER* ReturnSorted(Direction direction, const XLOPER& table, const KeyPairs& pairs) {
    // Has to come before the table is read as an array, since this call is what turns a missing
    // table into #N/A.
    const TriIndex index = TriPrepareKeys(direction, table, pairs);
    const ArrayView source = ArrayOf(table);
    const Shape shape = TriResultSize(ShapeOf(source));
    ResultArray result(shape.rows, shape.columns);
    for (std::size_t row = 0; row < shape.rows; ++row) {
        for (std::size_t column = 0; column < shape.columns; ++column) {
            // Only the coordinate along the sort goes through the index. The other one is kept, so
            // each row (or column, in a horizontal sort) moves as a whole.
            const XLOPER& element = direction == Direction::Vertical
                                        ? source.At(index[row], column)
                                        : source.At(row, index[column]);
            // Excel shows an empty element of a returned array as 0, so blank cells are passed
            // back as empty text.
            result.At(row, column) = IsNil(element) ? EmptyText() : element;
        }
    }
    return result.Return();
}

/// Only the calling range's length along the sort counts, and a length of 1 cuts nothing.
std::size_t IndexLength(Direction direction, std::size_t full) {
    const ExcelValue caller = AskCaller();
    if (!IsCallingRange(caller)) return full;
    // For 10 sorted positions, a calling range of 4 cells along the sort gives 4, one of 20 gives
    // 10, and one of 1 gives all 10.
    const std::size_t length = ShapeOf(AreasOf(caller).front()).Along(direction);
    return length == 1 ? full : std::min(length, full);
}

// There is no table here, so the first key takes its place: it sets the length that the other keys
// must match, and leaving it out gives #N/A.
XLOPER* ReturnIndex(Direction direction, const KeyPairs& pairs) {
    const TriIndex index = TriPrepareKeys(direction, *pairs.front(), pairs);
    const std::size_t length = IndexLength(direction, index.size());
    // The positions lie along the sort: down a column for rows, across a row for columns. One
    // extent is 1 in both cases, so the flat view of the cells below can be filled without regard
    // to direction.
    ResultArray result =
        direction == Direction::Vertical ? ResultArray(length, 1) : ResultArray(1, length);
    const std::span<XLOPER> cells = result.Cells();
    // Positions count from 0 inside the sort but from 1 for Excel's INDEX. Ascending keys 30, 10,
    // 20 give the index 1, 2, 0 and the result 2, 3, 1. The addition is done in int, so position
    // 65535 would become 65536 and not wrap to 0.
    for (std::size_t i = 0; i < length; ++i) cells[i] = MakeNumber(index[i] + 1);
    return result.Return();
}

// Both language versions come through here, so the direction and the error code given to Guarded
// are set once for the two. The same holds for the three functions below.
XLOPER* TriVCore(const XLOPER& table, const KeyPairs& pairs) {
    return Guarded([&] { return ReturnSorted(Direction::Vertical, table, pairs); }, xlerrNum);
}

XLOPER* TriHCore(const XLOPER& table, const KeyPairs& pairs) {
    return Guarded([&] { return ReturnSorted(Direction::Horizontal, table, pairs); }, xlerrNum);
}

XLOPER* TriVIdxCore(const KeyPairs& pairs) {
    return Guarded([&] { return ReturnIndex(Direction::Vertical, pairs); }, xlerrNum);
}

XLOPER* TriHIdxCore(const KeyPairs& pairs) {
    return Guarded([&] { return ReturnIndex(Direction::Horizontal, pairs); }, xlerrNum);
}

}  // namespace

// The braces fill a KeyPairs in parameter order, which is what puts keys at even and orders at odd
// positions. The array holds only pointers to the arguments and lasts for this call.
XLL_EXPORT(XLOPER*) TriV_Fr(const XLOPER* table, PARAMETERS_28) {
    return TriVCore(*table, {ARGUMENTS_28});
}

XLL_EXPORT(XLOPER*) TriV_Eng(const XLOPER* table, PARAMETERS_28) {
    return TriVCore(*table, {ARGUMENTS_28});
}

XLL_EXPORT(XLOPER*) TriH_Fr(const XLOPER* table, PARAMETERS_28) {
    return TriHCore(*table, {ARGUMENTS_28});
}

XLL_EXPORT(XLOPER*) TriH_Eng(const XLOPER* table, PARAMETERS_28) {
    return TriHCore(*table, {ARGUMENTS_28});
}

XLL_EXPORT(XLOPER*) TriVIdx_Fr(PARAMETERS_28) { return TriVIdxCore({ARGUMENTS_28}); }
XLL_EXPORT(XLOPER*) TriVIdx_Eng(PARAMETERS_28) { return TriVIdxCore({ARGUMENTS_28}); }

XLL_EXPORT(XLOPER*) TriHIdx_Fr(PARAMETERS_28) { return TriHIdxCore({ARGUMENTS_28}); }
XLL_EXPORT(XLOPER*) TriHIdx_Eng(PARAMETERS_28) { return TriHIdxCore({ARGUMENTS_28}); }

// The records are passed by address, which stays valid after this function returns because they
// have static storage.
void RegisterTri() { TwinRegistration({&triHIdxRecord, &triVIdxRecord, &triHRecord, &triVRecord}); }
