/*
 * Turns the values of a formula into the machine arguments of a procedure, one for each letter of
 * its type text. PassArguments walks the letters, and Passer picks the conversion. Numbers and
 * truth values travel in the argument itself, while texts, tables and records are built in the
 * caller's Storage, which must therefore live until the procedure has returned. A value that does
 * not fit throws before the procedure is called.
 */
#include "host/arguments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/excel.h"

namespace host {
namespace {

class Passer {
public:
    Passer(Excel& excel, Rights rights, Storage& storage)
        : excel_(excel), rights_(rights), storage_(storage) {}

    os::Argument Pass(char letter, const Value& value) {
        switch (letter) {
            case 'A': return std::int32_t{ToBoolean(Scalar(value), *excel_.installation)};
            case 'B': return ToNumber(Scalar(value), *excel_.installation);
            case 'C': return Text(ToText(Scalar(value), *excel_.installation));
            case 'H': return Integer<std::uint16_t>(value);
            case 'I': return Integer<std::int16_t>(value);
            case 'J': return Integer<std::int32_t>(value);
            case 'K': return Doubles(excel_.ArrayOf(value));
            // "P" gets values only, so a reference is replaced by what it refers to. "R", in the
            // default case, keeps the reference.
            case 'P': return Record(excel_.Dereference(value));
            default: return Record(Ready(value));
        }
    }

private:
    /// Assumptions: a range or array gives its first cell, and any error value is #VALUE!.
    Value Scalar(const Value& value) {
        Value scalar = excel_.ScalarOf(value);
        if (scalar.Is<Error>()) throw Error{xlerrValue};
        return scalar;
    }

    /// Assumption: a fraction is cut off.
    template <class Type>
    std::int32_t Integer(const Value& value) {
        // Cut off before the range test, so for "H" 65535.9 passes as 65535 and -0.5 as 0, while
        // 65536 gives #NUM!. The cast below is then within range.
        const double number = std::trunc(ToNumber(Scalar(value), *excel_.installation));
        if (number < std::numeric_limits<Type>::min() ||
            number > std::numeric_limits<Type>::max()) {
            throw Error{xlerrNum};
        }
        return static_cast<Type>(number);
    }

    void* Text(const std::string& text) {
        if (text.size() > maxTextLength) throw Error{xlerrValue};
        // The extra byte is for the ending zero. The copy writes only the text, so Allocate has to
        // hand out zeroed memory.
        auto* const characters = static_cast<char*>(storage_.Allocate(text.size() + 1));
        std::ranges::copy(text, characters);
        return characters;
    }

    /// Assumption: every cell must hold a number.
    void* Doubles(const Array& array) {
        // Tested before the sizes are narrowed to the 16-bit fields of the table.
        if (std::max(array.rows, array.columns) > maxArrayExtent) throw Error{xlerrValue};
        // The cells follow the header directly: 2 rows of 3 columns take 48 bytes after it.
        const std::size_t bytes = offsetof(FP, array) + array.cells.size() * sizeof(double);
        auto* const table = static_cast<FP*>(storage_.Allocate(bytes));
        table->rows = static_cast<std::uint16_t>(array.rows);
        table->columns = static_cast<std::uint16_t>(array.columns);
        std::ranges::transform(array.cells, table->array, [](const Value& cell) {
            return cell.Is<double>() ? cell.As<double>() : throw Error{xlerrValue};
        });
        return table;
    }

    // The record and whatever it points to share one Storage, so they live equally long.
    void* Record(const Value& value) {
        auto* const record = static_cast<XLOPER*>(storage_.Allocate(sizeof(XLOPER)));
        *record = Encode(value, excel_.CurrentSheet(), storage_);
        return record;
    }

    /// Assumption: the cells of a reference are calculated beforehand for a function with "#",
    /// which would read stale values without being told. Any other function is told, and retried.
    const Value& Ready(const Value& value) {
        // Worksheet functions are let through untouched, as Excel can tell them "not calculated"
        // during the call.
        if (rights_ == Rights::Worksheet || !value.Is<Reference>()) return value;
        const Reference& reference = value.As<Reference>();
        for (const Area& area : reference.areas) {
            reference.sheet->ForEachUsedCell(
                area, [&](Position cell) { excel_.CellValue(*reference.sheet, cell); });
        }
        return value;
    }

    Excel& excel_;
    Rights rights_;
    Storage& storage_;
};

}  // namespace

std::vector<os::Argument> PassArguments(Excel& excel, std::string_view letters,
                                        std::span<const Value> values, Rights rights,
                                        Storage& storage) {
    // Too many values are a mistake in the formula, but too few are not: with the letters "BBP"
    // and one value, the second and third arguments are passed as missing.
    if (values.size() > letters.size()) throw SyntaxError("too many arguments");
    const Value missing = Missing{};
    Passer passer(excel, rights, storage);
    std::vector<os::Argument> arguments;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        arguments.push_back(passer.Pass(letters[i], i < values.size() ? values[i] : missing));
    }
    return arguments;
}

}  // namespace host
