/*
 * Turns values into records of the C API and back, and keeps account of the memory lent to the
 * add-in. Encode puts plain values into the record itself, but texts, arrays and lists of areas
 * into the caller's Storage, so a record is good for as long as that Storage lives. Decode copies
 * contents out, and throws Breach where a record is malformed. Loans joins a record to its Storage
 * by the address that ContentsOf finds, which is how it recognises a record handed back later.
 */
#include "host/records.h"

#include <algorithm>

#include "host/excel.h"

namespace host {
namespace {

// The two bits masked out say who frees the memory; without the mask, a text marked xlbitDLLFree
// would match no case in Decode.
int TypeOf(const XLOPER& record) { return record.xltype & ~(xlbitXLFree | xlbitDLLFree); }

XLOPER EncodeText(const std::string& text, Storage& storage) {
    // Assumption: a text is refused rather than cut.
    if (text.size() > maxTextLength) throw Error{xlerrValue};
    // A length byte and then the characters, with no terminator: "abc" takes four bytes, 3 and the
    // letters.
    auto* const counted = static_cast<char*>(storage.Allocate(1 + text.size()));
    counted[0] = static_cast<char>(text.size());
    std::ranges::copy(text, counted + 1);
    return {{.str = counted}, xltypeStr};
}

XLOPER EncodeArray(const Array& array, const Sheet& currentSheet, Storage& storage) {
    if (std::max(array.rows, array.columns) > maxArrayExtent) throw Error{xlerrValue};
    // The cells stay in place while Encode adds the blocks of their texts to the same storage:
    // when the list of blocks grows, it moves the vectors, not the bytes they own.
    auto* const cells = static_cast<XLOPER*>(storage.Allocate(array.cells.size() * sizeof(XLOPER)));
    std::ranges::transform(array.cells, cells,
                           [&](const Value& cell) { return Encode(cell, currentSheet, storage); });
    const auto rows = static_cast<std::uint16_t>(array.rows);
    return {{.array = {cells, rows, static_cast<std::uint16_t>(array.columns)}}, xltypeMulti};
}

XLREF EncodeArea(const Area& area) {
    return {static_cast<std::uint16_t>(area.first.row), static_cast<std::uint16_t>(area.last.row),
            static_cast<std::uint8_t>(area.first.column),
            static_cast<std::uint8_t>(area.last.column)};
}

/// A reference without areas is a bare sheet identifier.
XLOPER EncodeReference(const Reference& reference, const Sheet& currentSheet, Storage& storage) {
    const std::size_t count = reference.areas.size();
    // The short form has no place for a sheet, so it serves a single area on the current sheet;
    // the rest carry a sheet identifier.
    if (count == 1 && !reference.external && reference.sheet == &currentSheet) {
        return {{.sref = {1, EncodeArea(reference.areas.front())}}, xltypeSRef};
    }
    XLMREF* list = nullptr;
    if (count > 0) {
        // XLMREF already holds one rectangle, so three areas need room for two more. With no areas
        // the subtraction would wrap, hence the test above.
        list = static_cast<XLMREF*>(storage.Allocate(sizeof(XLMREF) + (count - 1) * sizeof(XLREF)));
        list->count = static_cast<std::uint16_t>(count);
        std::ranges::transform(reference.areas, list->reftbl, EncodeArea);
    }
    return {{.mref = {list, reference.sheet->id}}, xltypeRef};
}

void Expect(bool holds, const char* breach) {
    if (!holds) throw Breach(breach);
}

Area DecodeArea(const XLREF& area) {
    Expect(area.rwFirst <= area.rwLast && area.colFirst <= area.colLast, "an inverted rectangle");
    return {{area.rwFirst, area.colFirst}, {area.rwLast, area.colLast}};
}

Value DecodeReference(const XLOPER& record, Excel& excel) {
    const auto& [list, sheetId] = record.val.mref;
    Reference reference{excel.FindSheet(sheetId), {}, true};
    Expect(reference.sheet != nullptr, "a reference to an unknown sheet");
    Expect(list != nullptr && list->count > 0, "a reference without rectangles");
    for (const XLREF& area : std::span(list->reftbl, list->count)) {
        reference.areas.push_back(DecodeArea(area));
    }
    return reference;
}

Value DecodeArray(const XLOPER& record, Excel& excel) {
    const auto& array = record.val.array;
    Expect(array.lparray != nullptr && array.rows > 0 && array.columns > 0, "an empty array");
    return MakeArray(array.rows, array.columns, [&](std::size_t row, std::size_t column) {
        const XLOPER& cell = array.lparray[row * array.columns + column];
        // These types are single bits, so one mask tests three of them. It also keeps Decode from
        // recursing deeper than one level.
        Expect((cell.xltype & (xltypeMulti | xltypeRef | xltypeSRef)) == 0,
               "an array or a reference inside an array");
        return Decode(cell, excel);
    });
}

}  // namespace

XLOPER Encode(const Value& value, const Sheet& currentSheet, Storage& storage) {
    if (value.Is<double>()) return {{.num = value.As<double>()}, xltypeNum};
    if (value.Is<bool>()) return {{.boolean = value.As<bool>()}, xltypeBool};
    if (value.Is<Error>()) return {{.err = value.As<Error>().code}, xltypeErr};
    if (value.Is<std::string>()) return EncodeText(value.As<std::string>(), storage);
    if (value.Is<Array>()) return EncodeArray(value.As<Array>(), currentSheet, storage);
    if (value.Is<Reference>()) return EncodeReference(value.As<Reference>(), currentSheet, storage);
    return {{}, value.Is<Missing>() ? xltypeMissing : xltypeNil};
}

Value Decode(const XLOPER& record, Excel& excel) {
    const auto& value = record.val;
    switch (TypeOf(record)) {
        case xltypeNum: return Finite(value.num);
        case xltypeInt: return static_cast<double>(value.w);
        case xltypeMissing: return Missing{};
        case xltypeNil: return Empty{};
        case xltypeMulti: return DecodeArray(record, excel);
        case xltypeRef: return DecodeReference(record, excel);
        // This form names no sheet; the one current at the time of decoding is taken.
        case xltypeSRef: return Reference{&excel.CurrentSheet(), {DecodeArea(value.sref.ref)}};
        case xltypeStr:
            Expect(value.str != nullptr, "a text without characters");
            // The length byte is unsigned: 200 in a signed char is -56, which would become an
            // enormous size.
            return std::string(value.str + 1, static_cast<unsigned char>(value.str[0]));
        case xltypeBool:
            Expect(value.boolean <= 1, "a logical that is neither 0 nor 1");
            return value.boolean == 1;
        case xltypeErr:
            Expect(!ErrorName(value.err).empty(), "an unknown error code");
            return Error{static_cast<XlErrorCode>(value.err)};
        default: throw Breach("a record of unknown type");
    }
}

const void* ContentsOf(const XLOPER& record) {
    switch (TypeOf(record)) {
        case xltypeStr: return record.val.str;
        case xltypeMulti: return record.val.array.lparray;
        case xltypeRef: return record.val.mref.lpmref;
        default: return nullptr;
    }
}

XLOPER Loans::Lend(const Value& value, const Sheet& currentSheet, std::string description) {
    Storage storage;
    const XLOPER record = Encode(value, currentSheet, storage);
    if (const void* contents = ContentsOf(record)) {
        // Moving the storage leaves its blocks where they are, so the record's pointers and the
        // key stay valid. The outermost block is the key; texts inside an array are released with
        // it.
        loans_.emplace(contents, Loan{std::move(storage), std::move(description)});
    }
    return record;
}

void Loans::TakeBack(XLOPER& record) {
    const void* const contents = ContentsOf(record);
    // A record without memory has nothing to return, nor has one already taken back, since its
    // pointer is null by then.
    if (contents == nullptr) return;
    Expect(loans_.erase(contents) == 1, "memory to free that Excel had not lent");
    record.val.str = nullptr;  // The three kinds keep their pointer in the same place.
}

std::vector<std::string> Loans::TakeAllBack() {
    std::vector<std::string> descriptions;
    for (auto& [contents, loan] : loans_) descriptions.push_back(std::move(loan.description));
    loans_.clear();
    // The map has no fixed order; sorting makes the list the same from run to run.
    std::ranges::sort(descriptions);
    return descriptions;
}

}  // namespace host
