// The values of the simulated Excel, and its conversions between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/installation.h"
#include "platform/xlcall.h"

namespace host {

struct Sheet;
struct Value;

/// The contents of a blank cell.
struct Empty {};

/// An omitted argument.
struct Missing {};

/// An error value. Thrown, it becomes the result of the function or operator at work.
struct Error {
    XlErrorCode code;
};

struct Array {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<Value> cells;  ///< Row by row.

    const Value& At(std::size_t row, std::size_t column) const;
};

/// A cell, counted from 0.
struct Position {
    int row = 0;
    int column = 0;

    bool operator==(const Position&) const = default;
    bool operator<(const Position& other) const {
        return row != other.row ? row < other.row : column < other.column;
    }
};

struct Area {
    Position first;
    Position last;

    std::size_t Rows() const { return last.row - first.row + 1; }
    std::size_t Columns() const { return last.column - first.column + 1; }
    Position At(std::size_t row, std::size_t column) const {
        return {first.row + static_cast<int>(row), first.column + static_cast<int>(column)};
    }

    template <class Visitor>
    void ForEachCell(Visitor visit) const {
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column) visit({row, column});
        }
    }
};

struct Reference {
    Sheet* sheet = nullptr;
    std::vector<Area> areas;
    /// It names its sheet, so an add-in gets an xltypeRef even if that is the calling sheet.
    bool external = false;

    /// Throws #VALUE! if there are several.
    const Area& OnlyArea() const;
};

struct Value : std::variant<Empty, Missing, double, bool, std::string, Error, Array, Reference> {
    using variant::variant;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(*this);
    }
    template <class T>
    const T& As() const {
        return std::get<T>(*this);
    }
    bool IsBlank() const { return Is<Empty>() || Is<Missing>(); }
};

inline const Value& Array::At(std::size_t row, std::size_t column) const {
    return cells[row * columns + column];
}

/// An array whose cells are `make(row, column)`.
template <class Make>
Array MakeArray(std::size_t rows, std::size_t columns, Make make) {
    Array array{rows, columns, {}};
    array.cells.reserve(rows * columns);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            array.cells.emplace_back(make(row, column));
        }
    }
    return array;
}

inline Array MakeRow(std::vector<Value> cells) { return {1, cells.size(), std::move(cells)}; }

/// A cell of an array spread over a larger range: a single row or column repeats, the rest is #N/A.
const Value& SpreadCell(const Array& array, std::size_t row, std::size_t column);

/// The result of `work`, or the error that it throws.
template <class Work>
Value OrError(Work work) {
    try {
        return work();
    } catch (const Error& error) {
        return error;
    }
}

/// Excel has no infinity and no NaN: they are #NUM!.
Value Finite(double number);

// Conversions of a single value. They throw an error value, and #VALUE! for what does not convert.
double ToNumber(const Value& value, const Installation& installation);
bool ToBoolean(const Value& value, const Installation& installation);
std::string ToText(const Value& value, const Installation& installation);

/// A text as Excel reads a number typed into a cell.
std::optional<double> ParseNumber(std::string_view text, const Installation& installation);

/// Negative, zero or positive: numbers come before texts, and texts before logicals. Case is
/// ignored, and a blank equals 0, "" and FALSE. Throws an error value.
int Compare(const Value& left, const Value& right);

/// The English name of an error; empty for a code that is none.
std::string_view ErrorName(int code);

/// A value as a constant of a formula, numbers in the shortest form that reads back exactly.
std::string FormatConstant(const Value& value,
                           const Installation& installation = englishInstallation);

}  // namespace host
