#include "host/excel.h"

#include "host/evaluate.h"
#include "host/scope_exit.h"
#include "host/text.h"

namespace host {

Excel::Excel(const std::string& addinLibrary) : addin(*this, addinLibrary) {
    activeSheet = &AddSheet(workbooks.emplace_back(Workbook{"Book1.xls"}), "Sheet1");
}

Sheet& Excel::AddSheet(Workbook& book, std::string name, SheetKind kind) {
    // Far from any position in a workbook, so that one is never taken for the other.
    lastSheetId_ += 0x10010;
    return book.sheets.emplace_back(Sheet{&book, lastSheetId_, std::move(name), kind});
}

Workbook* Excel::FindWorkbook(std::string_view name) {
    for (Workbook& book : workbooks) {
        if (EqualIgnoringCase(book.name, name)) return &book;
    }
    return nullptr;
}

Sheet* Excel::FindSheet(std::uint32_t id) {
    for (Workbook& book : workbooks) {
        for (Sheet& sheet : book.sheets) {
            if (sheet.id == id) return &sheet;
        }
    }
    return nullptr;
}

Sheet* Excel::FindSheet(std::string_view name) {
    const std::size_t bracket = name.find(']');
    if (!name.starts_with('[') || bracket == std::string_view::npos) {
        return CurrentSheet().book->FindSheet(name);
    }
    Workbook* const book = FindWorkbook(name.substr(1, bracket - 1));
    return book != nullptr ? book->FindSheet(name.substr(bracket + 1)) : nullptr;
}

Syntax Excel::SyntaxFor(bool inR1C1, bool english) const {
    return {english ? &englishInstallation : installation, inR1C1,
            Caller() != nullptr ? Caller()->range.first : Position{}};
}

Workbook* Excel::WorkbookOf(const Qualifier& qualifier) {
    if (qualifier.book.empty()) return CurrentSheet().book;
    Workbook* const book = FindWorkbook(qualifier.book);
    if (book == nullptr || qualifier.folder.empty()) return book;
    return !book->folder.empty() && EqualIgnoringCase(qualifier.folder, book->folder + '\\')
               ? book
               : nullptr;
}

Value Excel::Resolve(const Token& token) {
    const Qualifier& qualifier = token.qualifier;
    const bool qualified = !qualifier.source.empty();
    Workbook* const book = WorkbookOf(qualifier);
    if (book == nullptr) throw Error{xlerrRef};
    // Assumption: a range of sheets reaches a function as #VALUE!.
    if (!qualifier.lastSheet.empty()) throw Error{xlerrValue};
    Sheet* const sheet = qualified ? book->FindSheet(qualifier.sheet) : &CurrentSheet();
    if (sheet == nullptr) throw Error{xlerrRef};

    if (token.kind == Token::Kind::Name) {
        for (const auto* names : {&book->names, &hiddenNames}) {
            const auto name = names->find(Upper(token.text));
            if (name != names->end()) return name->second;
        }
        throw Error{xlerrName};
    }
    const Area area = AreaOf(token, SheetRows());
    if (area.last.row >= SheetRows()) throw Error{xlerrRef};
    return Reference{sheet, {area}, qualified};
}

const Value& Excel::CellValue(Sheet& sheet, Position position) {
    static const Value blank;
    const auto found = sheet.cells.find(position);
    if (found == sheet.cells.end()) return blank;

    // Assumption: a circular reference reads the value from before.
    const auto& [value, formula] = found->second;
    if (formula && formula->state == Formula::State::Uncalculated) {
        const AddinCall* const call = addin.CurrentCall();
        if (call == nullptr) {
            Calculate(*formula);
        } else if (call->rights == Rights::Worksheet) {
            throw Uncalculated{formula};
        }
    }
    return value;
}

Value Excel::Dereference(const Value& value) {
    if (!value.Is<Reference>()) return value;
    const Area& area = value.As<Reference>().OnlyArea();
    return area.first == area.last ? ScalarOf(value) : ArrayOf(value);
}

Value Excel::ScalarOf(const Value& value) {
    if (value.Is<Array>()) return value.As<Array>().cells.front();
    if (!value.Is<Reference>()) return value;
    const Reference& reference = value.As<Reference>();
    return CellValue(*reference.sheet, reference.OnlyArea().first);
}

Array Excel::ArrayOf(const Value& value) {
    if (value.Is<Array>()) return value.As<Array>();
    if (!value.Is<Reference>()) return MakeRow({value});
    const Reference& reference = value.As<Reference>();
    const Area& area = reference.OnlyArea();
    // Assumption: a whole column makes no array.
    if (area.Rows() > maxArrayExtent) throw Error{xlerrValue};
    return MakeArray(area.Rows(), area.Columns(), [&](std::size_t row, std::size_t column) {
        return CellValue(*reference.sheet, area.At(row, column));
    });
}

std::shared_ptr<Formula> Excel::Enter(const Reference& range, Tokens tokens, bool isArray) {
    CheckSyntax(tokens);
    const Area& area = range.OnlyArea();
    auto formula =
        std::make_shared<Formula>(Formula{std::move(tokens), range.sheet, area, isArray});
    area.ForEachCell([&](Position cell) { range.sheet->cells[cell].formula = formula; });
    return formula;
}

Value Excel::Calculate(Formula& formula) {
    formula.state = Formula::State::Calculating;
    formula.isVolatile = false;
    calculating_.push_back(&formula);
    const ScopeExit done([&] {
        calculating_.pop_back();
        formula.state = Formula::State::Calculated;
    });

    Value result = EvaluateFully(formula.tokens);
    const Array values = ArrayOf(result);
    const Position first = formula.range.first;
    formula.range.ForEachCell([&](Position cell) {
        const Value& value = SpreadCell(values, cell.row - first.row, cell.column - first.column);
        formula.sheet->cells[cell].value = value.IsBlank() ? 0.0 : value;
    });
    return result;
}

Value Excel::EvaluateFully(const Tokens& tokens) {
    while (true) {
        try {
            return OrError([&] { return Dereference(Evaluate(*this, tokens)); });
        } catch (const Uncalculated& uncalculated) {
            Calculate(*uncalculated.formula);
        }
    }
}

void Excel::Recalculate(bool everything) {
    std::vector<Formula*> formulas;
    for (Workbook& book : workbooks) {
        for (Sheet& sheet : book.sheets) {
            for (auto& [position, cell] : sheet.cells) {
                if (cell.formula) formulas.push_back(cell.formula.get());
            }
        }
    }
    for (Formula* formula : formulas) {
        if (everything || formula->isVolatile) formula->state = Formula::State::Uncalculated;
    }
    for (Formula* formula : formulas) {
        if (formula->state == Formula::State::Uncalculated) Calculate(*formula);
    }
}

}  // namespace host
