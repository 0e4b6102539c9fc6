/*
 * Keeps one program-wide table of Excel's functions, which Builtins constants fill while the
 * program starts and FindBuiltin searches by name or by number. A function found there gets its
 * arguments as a Call, whose readers convert them or throw an Error. CellByCell lets a function
 * written for single values work on whole ranges and arrays.
 */
#include "host/builtins.h"

#include <algorithm>
#include <climits>

namespace host {
namespace {

// A static inside a function is built on first use, so the table exists whichever source file's
// Builtins constant is initialized first.
std::vector<Builtin>& AllBuiltins() {
    static std::vector<Builtin> all;
    return all;
}

template <class Key>
const Builtin* Find(const Key& key, Key Builtin::*member) {
    const auto found = std::ranges::find(AllBuiltins(), key, member);
    return found == AllBuiltins().end() ? nullptr : &*found;
}

}  // namespace

const Value& Call::operator[](std::size_t index) const {
    static const Value missing = Missing{};
    return index < arguments.size() ? arguments[index] : missing;
}

double Call::Number(std::size_t index, double omitted) const {
    return Has(index) ? ToNumber(Scalar(index), *excel.installation) : omitted;
}

int Call::Integer(std::size_t index, int omitted) const {
    // Clamped before the cast, because converting a double beyond the range of int is undefined:
    // 1e10 gives INT_MAX, and -2.7 gives -2.
    return static_cast<int>(std::clamp<double>(Number(index, omitted), INT_MIN, INT_MAX));
}

bool Call::Boolean(std::size_t index, bool omitted) const {
    return Has(index) ? ToBoolean(Scalar(index), *excel.installation) : omitted;
}

std::string Call::Text(std::size_t index) const {
    return ToText(Scalar(index), *excel.installation);
}

const Reference& Call::Range(std::size_t index) const {
    const Value& value = (*this)[index];
    if (value.Is<Reference>()) return value.As<Reference>();
    // An argument that is itself an error passes its own code on; a number, text or missing
    // argument gives #VALUE!.
    throw Error{value.Is<Error>() ? value.As<Error>().code : xlerrValue};
}

Builtins::Builtins(std::initializer_list<Builtin> functions) {
    for (const Builtin& function : functions) {
        // Only names must be unique, since functions without a number share the value unnumbered.
        if (FindBuiltin(function.name) != nullptr) {
            throw std::logic_error("two functions are named " + std::string(function.name));
        }
        // Growing the table may move its entries, so a pointer from FindBuiltin can be kept only
        // once all constants are entered.
        AllBuiltins().push_back(function);
    }
}

const Builtin* FindBuiltin(std::string_view name) { return Find(name, &Builtin::name); }

const Builtin* FindBuiltin(int number) { return Find(number, &Builtin::number); }

Value CellByCell(Excel& excel, std::span<const Value> operands,
                 const std::function<Value(std::span<const Value>)>& operation) {
    std::vector<Array> arrays;
    bool anyArray = false;
    std::size_t rows = 1;
    std::size_t columns = 1;
    for (const Value& operand : operands) {
        const Array& array = arrays.emplace_back(excel.ArrayOf(operand));
        // An array of one cell still makes the result an array, whereas a reference to one cell
        // gives a single value.
        anyArray = anyArray || operand.Is<Array>() || array.cells.size() > 1;
        // The result spans the largest extent in each direction: operands of 3x1 and 1x4 cells
        // give 3x4.
        rows = std::max(rows, array.rows);
        columns = std::max(columns, array.columns);
    }
    const auto cellAt = [&](std::size_t row, std::size_t column) {
        std::vector<Value> cells;
        cells.reserve(arrays.size());
        for (const Array& array : arrays) cells.push_back(SpreadCell(array, row, column));
        return OrError([&] { return operation(cells); });
    };
    return anyArray ? MakeArray(rows, columns, cellAt) : cellAt(0, 0);
}

}  // namespace host
