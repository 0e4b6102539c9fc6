// Workbooks, sheets and cells.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <set>

#include "host/formula.h"

namespace host {

struct Workbook;

/// A formula in a cell, or an array formula over a range.
struct Formula {
    enum class State { Uncalculated, Calculating, Calculated };

    Tokens tokens;
    Sheet* sheet = nullptr;
    Area range{};
    bool isArray = false;
    bool isVolatile = false;
    State state = State::Uncalculated;
};

struct Cell {
    Value value;  ///< Until its formula is calculated again, the value from before.
    std::shared_ptr<Formula> formula;
};

/// With the numbers of GET.DOCUMENT(3).
enum class SheetKind { Worksheet = 1, Chart = 2, Macro = 3, Module = 6, Dialog = 7 };

/// With the numbers of GET.DOCUMENT(61). None stands for a sheet without print settings.
enum class PageOrder { None = 0, DownFirst = 1, AcrossFirst = 2 };

/// Assumption: pages are as large as their manual breaks make them.
struct PageLayout {
    PageOrder order = PageOrder::DownFirst;
    // The rows and columns that begin a new page.
    std::set<int> rowBreaks{};
    std::set<int> columnBreaks{};
};

struct Sheet {
    Workbook* book = nullptr;
    std::uint32_t id = 0;
    std::string name;
    SheetKind kind = SheetKind::Worksheet;
    std::map<Position, Cell> cells{};
    std::set<int> hiddenRows{};
    PageLayout pages{};

    /// As "[Book1.xls]Sheet1".
    std::string FullName() const;

    /// Null for a cell without a formula.
    const Formula* FormulaAt(Position position) const;

    /// Visits the cells of an area that were ever filled, which is quick for a whole column too.
    template <class Visitor>
    void ForEachUsedCell(const Area& area, Visitor visit) const {
        const auto end = cells.upper_bound(area.last);
        for (auto cell = cells.lower_bound(area.first); cell != end; ++cell) {
            const int column = cell->first.column;
            if (column >= area.first.column && column <= area.last.column) visit(cell->first);
        }
    }
};

struct Workbook {
    std::string name;
    std::string folder{};  ///< Empty until the workbook is saved.
    std::list<Sheet> sheets{};
    std::map<std::string, Value> names{};  ///< By their upper case.

    Sheet* FindSheet(std::string_view sheetName);
};

}  // namespace host
