#include "workbook/three_d_scan.h"

#include <algorithm>

#include "platform/system.h"
#include "workbook/bridge.h"
#include "workbook/queries.h"

namespace {

constexpr std::size_t maxFormulaLength = 253;
constexpr std::uint64_t maxCells = 65536;
constexpr double worksheetKind = 1;
constexpr std::size_t notFound = std::string_view::npos;

constexpr CountedLiteral apostrophe = "'";
constexpr CountedLiteral endOfBook = "]";
constexpr CountedLiteral endOfFirstSheet = ":";
constexpr CountedLiteral endOfSheets = "!";
constexpr CountedLiteral endOfQuotedSheets = "'!";

/// The parts of '[book]firstSheet:lastSheet'!area.
struct ReferenceText {
    std::optional<CountedString> book;
    CountedString firstSheet;
    CountedString lastSheet;
    CountedString area;
};

/// Whether the start of a formula ends inside a "text literal" or inside 'sheet names'. Neither
/// kind of quote counts inside the other, and a doubled one closes and opens again.
bool EndsInsideQuotes(std::string_view start) {
    std::optional<char> open;
    for (const char character : start) {
        if (character == open) {
            open.reset();
        } else if (!open && (character == '"' || character == '\'')) {
            open = character;
        }
    }
    return open.has_value();
}

/// Goes through a formula from left to right. Positions count from 0.
class FormulaReader {
public:
    FormulaReader(const CountedString& formula, const CallSyntax& syntax)
        : formula_(formula), syntax_(syntax) {}

    /// Moves behind the next call text that is not inside quotes; false if there is none.
    bool FindOccurrence();

    /// Reads the reference of the occurrence just found, or fails with #REF!.
    ReferenceText ParseReference();

    bool SearchWasRefused() const { return searchWasRefused_; }

private:
    std::size_t Find(const CountedString& token, std::size_t from);
    bool Accept(char character);
    CountedString CutToken(const CountedString& token);

    const CountedString& formula_;
    CallSyntax syntax_;
    std::size_t scanPos_ = 0;
    std::size_t endPos_ = 0;  ///< The terminator of the reference being parsed.
    bool searchWasRefused_ = false;
};

bool FormulaReader::FindOccurrence() {
    while (true) {
        const std::size_t found = Find(syntax_.callText, scanPos_);
        if (found == notFound) return false;
        scanPos_ = found + syntax_.callText.size();
        if (!EndsInsideQuotes(formula_.view().substr(0, found))) return true;
    }
}

ReferenceText FormulaReader::ParseReference() {
    // Quoted sheet names may hold the terminator.
    const bool quoted = Accept('\'');
    endPos_ = Find(syntax_.terminator, quoted ? Find(apostrophe, scanPos_) : scanPos_);
    if (endPos_ == notFound) Fail(xlerrRef);

    ReferenceText reference;
    if (Accept('[')) reference.book = CutToken(endOfBook);
    reference.firstSheet = CutToken(endOfFirstSheet);
    reference.lastSheet = CutToken(quoted ? endOfQuotedSheets : endOfSheets);
    reference.area = CutToken(syntax_.endOfArea);

    // A doubled apostrophe, or the path of a closed workbook cut at its drive's colon, makes a name
    // that no sheet has. The range would run on to the end of the workbook.
    if (reference.lastSheet.view().find_first_of("'[") != notFound) Fail(xlerrRef);
    return reference;
}

/// A token found lies wholly inside the formula, at `from` or after it.
std::size_t FormulaReader::Find(const CountedString& token, std::size_t from) {
    if (from >= formula_.size()) return notFound;
    const ExcelValue found =
        Ask(xlfFind, TempString(token), TempString(formula_), TempCount(from + 1));
    if (found.Uncalculated()) throw NotCalculated{};
    if (!found.Succeeded()) {
        searchWasRefused_ = true;
        return formula_.view().find(token, from);  // The occurrences must still be counted.
    }
    if (!IsNumber(found) || NumberOf(found) < 1 || NumberOf(found) > maxTextLength) return notFound;
    const std::size_t position = static_cast<std::size_t>(NumberOf(found)) - 1;
    return position >= from && position + token.size() <= formula_.size() ? position : notFound;
}

bool FormulaReader::Accept(char character) {
    if (!formula_.view().substr(scanPos_).starts_with(character)) return false;
    ++scanPos_;
    return true;
}

/// Takes the text up to a token, and steps over the token.
CountedString FormulaReader::CutToken(const CountedString& token) {
    const std::size_t found = Find(token, scanPos_);
    if (found > endPos_) Fail(xlerrRef);
    const ExcelValue cut = Calculated(
        Ask(xlfMid, TempString(formula_), TempCount(scanPos_ + 1), TempCount(found - scanPos_)));
    scanPos_ = found + token.size();
    return CountedString(TextOf(cut));
}

/// The names of the sheets of the reference's workbook, which must be open.
ExcelValue SheetListOf(const ReferenceText& reference, const XLOPER& caller) {
    const ExcelValue ownBook =
        reference.book ? ExcelValue() : Calculated(AskBridge(BridgeRequest::WorkbookName, caller));
    if (IsError(ownBook)) Fail(xlerrRef);
    const XLOPER book = reference.book ? MakeText(*reference.book) : ownBook;
    ExcelValue list = Calculated(AskBridge(BridgeRequest::SheetNames, book));
    if (!IsArray(list)) Fail(xlerrRef);
    return list;
}

bool IsWorksheet(const XLOPER& sheet) {
    return NumberOf(Calculated(AskBridge(BridgeRequest::SheetKind, sheet))) == worksheetKind;
}

bool IsNamed(const XLOPER& sheet, std::string_view name) {
    return platform::CompareText(WithoutWorkbook(TextOf(sheet)), name) == 0;
}

XLREF AreaNamed(const CountedString& address) {
    const ExcelValue named = Calculated(Ask(xlfIndirect, TempString(address)));
    if (IsError(named)) Fail(xlerrRef);
    const ExcelValue reference = Calculated(Coerce(named, xltypeRef));
    if (AreasOf(reference).size() > 1) Fail(xlerrValue);
    return AreasOf(reference).front();
}

void AddSheet(Range3D& range, const XLOPER& sheet) {
    const std::uint32_t sheetId = SheetIdOf(Calculated(Ask(xlSheetId, sheet)));
    range.sheetIds.push_back(sheetId);
    // Meets any uncalculated cell now, before the formula's first occurrence is served.
    WithReference(sheetId, range.area,
                  [](const XLOPER& cells) { Calculated(Ask(xlfCounta, cells)); });
}

Range3D ResolveSheets(const ReferenceText& reference, const XLOPER& caller) {
    const ExcelValue list = SheetListOf(reference, caller);
    const std::span<const XLOPER> sheets = ElementsOf(list);
    const auto first = std::ranges::find_if(sheets, [&](const XLOPER& sheet) {
        return IsWorksheet(sheet) && IsNamed(sheet, reference.firstSheet);
    });
    if (first == sheets.end()) Fail(xlerrRef);

    Range3D range{AreaNamed(reference.area), {}};
    for (auto sheet = first; sheet != sheets.end(); ++sheet) {
        if (sheet != first && !IsWorksheet(*sheet)) continue;
        AddSheet(range, *sheet);
        if (IsNamed(*sheet, reference.lastSheet)) break;
    }
    const std::uint64_t cellsOnOneSheet = RowCount(range.area) * ColumnCount(range.area);
    if (cellsOnOneSheet * range.sheetIds.size() > maxCells) Fail(xlerrValue);
    return range;
}

}  // namespace

ExcelValue Calculated(ExcelValue answer) {
    if (answer.Uncalculated()) throw NotCalculated{};
    return Answered(std::move(answer));
}

Occurrences ScanFormula(const XLOPER& caller, const CountedString& formula,
                        const CallSyntax& syntax, std::optional<XlErrorCode> argumentError) {
    Occurrences found;
    found.pendingError = formula.size() > maxFormulaLength ? xlerrValue : argumentError;
    FormulaReader reader(formula, syntax);
    while (reader.FindOccurrence()) {
        ++found.count;
        if (found.pendingError) continue;
        try {
            found.ranges.push_back(ResolveSheets(reader.ParseReference(), caller));
        } catch (const Failure& failure) {
            found.pendingError = failure.code;
        } catch (const std::bad_alloc&) {
            found.pendingError = xlerrNum;
        }
    }
    if (!found.pendingError && (found.count == 0 || reader.SearchWasRefused())) {
        found.pendingError = xlerrValue;
    }
    return found;
}
