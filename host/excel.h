// The simulated Excel: its workbooks and settings, and their calculation.
#pragma once

#include "host/addin.h"
#include "host/automation.h"
#include "host/workbook.h"

namespace host {

/// Thrown when an add-in without macro-sheet rights reaches a formula not yet calculated.
struct Uncalculated {
    std::shared_ptr<Formula> formula;
};

class Excel {
public:
    /// Starts with Book1.xls, never saved, and its Sheet1. One Excel runs at a time.
    explicit Excel(const std::string& addinLibrary);

    int version = 11;
    const Installation* installation = &englishInstallation;
    bool r1c1 = false;
    std::list<Workbook> workbooks;
    Sheet* activeSheet = nullptr;
    std::map<std::string, Value> hiddenNames;  ///< By their upper case.
    std::vector<std::string> commandLog;       ///< The commands that the add-in gave.
    automation::Server automation{*this};      ///< Outlives the add-in, which holds its objects.
    Addin addin;

    int SheetRows() const { return version < 8 ? maxRows / 4 : maxRows; }

    Sheet& AddSheet(Workbook& book, std::string name, SheetKind kind = SheetKind::Worksheet);

    // Each of these is null if there is no such thing.
    Workbook* FindWorkbook(std::string_view name);
    Sheet* FindSheet(std::uint32_t id);
    /// By "Sheet1" or "[Book1.xls]Sheet1".
    Sheet* FindSheet(std::string_view name);

    /// The formula being calculated; null while a macro runs.
    Formula* Caller() const { return calculating_.empty() ? nullptr : calculating_.back(); }
    Sheet& CurrentSheet() const { return Caller() != nullptr ? *Caller()->sheet : *activeSheet; }

    /// How Excel reads a formula given as a text: in its own language, unless `english`.
    Syntax SyntaxFor(bool inR1C1, bool english) const;

    /// What a reference or name token stands for. Throws #REF! or #NAME?.
    Value Resolve(const Token& token);

    /// Calculates the cell first if it has to, or throws Uncalculated.
    const Value& CellValue(Sheet& sheet, Position position);

    /// A reference as the value of its cell or the array of its cells; any other value as it is.
    Value Dereference(const Value& value);
    /// The first cell of a range or array.
    Value ScalarOf(const Value& value);
    /// A single value makes an array of one cell.
    Array ArrayOf(const Value& value);

    /// Stores a formula without calculating it. Its cells keep their values until then.
    std::shared_ptr<Formula> Enter(const Reference& range, Tokens tokens, bool isArray);

    /// Fills the formula's cells, and returns its whole result.
    Value Calculate(Formula& formula);

    /// Calculates what is uncalculated or volatile, or everything. Assumption: no dependencies are
    /// tracked, so a changed cell reaches a calculated formula only when everything is calculated.
    void Recalculate(bool everything);

    /// Evaluates tokens to a value without references, again after each cell that the add-in found
    /// uncalculated.
    Value EvaluateFully(const Tokens& tokens);

private:
    Workbook* WorkbookOf(const Qualifier& qualifier);

    std::vector<Formula*> calculating_;
    std::uint32_t lastSheetId_ = 0;
};

}  // namespace host
