// Excel's own functions, for formulas and for the C API. Each file of functions/ enters its own.
#pragma once

#include <functional>
#include <span>

#include "host/excel.h"

namespace host {

/// The arguments of a built-in function. The readers convert as Excel does, and throw an Error.
struct Call {
    Excel& excel;
    std::span<const Value> arguments;
    bool english = false;  ///< The add-in added xlIntl.

    /// Missing beyond the last one.
    const Value& operator[](std::size_t index) const;
    bool Has(std::size_t index) const { return !(*this)[index].Is<Missing>(); }

    Value Scalar(std::size_t index) const { return excel.ScalarOf((*this)[index]); }
    Array Table(std::size_t index) const { return excel.ArrayOf((*this)[index]); }
    double Number(std::size_t index, double omitted = 0) const;
    /// Truncated, and held within 32 bits.
    int Integer(std::size_t index, int omitted = 0) const;
    bool Boolean(std::size_t index, bool omitted = false) const;
    std::string Text(std::size_t index) const;
    const Reference& Range(std::size_t index) const;
};

/// Who may call a function.
enum class Access {
    Formulas,    ///< Formulas, and any add-in function.
    Addins,      ///< Any add-in function.
    MacroSheet,  ///< Add-in functions registered with "#", and callbacks.
    Commands,    ///< Callbacks.
};

/// The number of a function that only formulas call.
constexpr int unnumbered = -1;

struct Builtin {
    std::string_view name;
    int number;
    std::size_t minArguments;
    std::size_t maxArguments;
    Value (*run)(const Call&);
    Access access = Access::Formulas;

    bool InFormulas() const { return access == Access::Formulas; }
    bool Takes(std::size_t count) const { return count >= minArguments && count <= maxArguments; }
};

/// A constant of this type enters its functions in the table.
struct Builtins {
    Builtins(std::initializer_list<Builtin> functions);
};

// Null if there is none.
const Builtin* FindBuiltin(std::string_view name);
const Builtin* FindBuiltin(int number);

/// Applies an operation on single values to operands that may be ranges or arrays.
Value CellByCell(Excel& excel, std::span<const Value> operands,
                 const std::function<Value(std::span<const Value>)>& operation);

}  // namespace host
