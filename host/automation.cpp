/*
 * Plays another instance of Excel that the add-in drives by automation. Server starts instances
 * and hands out objects; Object::Invoke looks a call up in a table of members, logs it and runs
 * the matching function, which may hand out further objects. Objects of one instance share its
 * state: the captions, the formulas entered, and a count of live objects that decides when it
 * ends. Failures reach the add-in as Raised or Disconnected, and misuse is also reported as a
 * breach. The server can be set to fail a chosen call or to alter the values it delivers.
 */
#include "host/automation.h"

#include <algorithm>
#include <iterator>

#include "host/closed_workbooks.h"
#include "host/excel.h"
#include "host/text.h"

namespace host::automation {
namespace {

using Class = Object::Class;
using Arguments = std::span<const Value>;

/// Keeps a long run from growing without end.
constexpr std::size_t maxLoggedCalls = 100;

/// Assumption: Excel lacks the memory for a larger array formula.
constexpr std::size_t maxBlockCells = 1 << 20;

/// Later versions of Excel have errors that the C API lacks.
constexpr Error unknownError{static_cast<XlErrorCode>(xlerrNA + 1)};

/// Assumption: the workbook's window fills the main window, whose title then shows both captions.
void ShowTitle(Server& server, Instance& instance) {
    // Has to be called again after either caption changes, as the window is opened with a finished
    // title: "A" and "Sheet1" give "A - Sheet1", and without a workbook just "A".
    const std::string& workbook = instance.workbookCaption;
    instance.window =
        server.desktop->OpenWindow(instance.caption + (workbook.empty() ? "" : " - " + workbook));
}

// The new object belongs to the same instance as its parent and counts as one of its live objects
// until it is released.
Answer NewObject(const Object& parent, Class type, const Area& area = {}) {
    return {.object = std::make_unique<Object>(parent.server, parent.instance, type, area)};
}

/// A real Excel would run whatever it is sent, macro code included. Here that is a breach.
Value EvaluateText(Server& server, std::string_view text, const Syntax& syntax) {
    // Text that cannot be parsed raises an ordinary automation error. Text that parses but that
    // EvaluateExternal gives no value for is reported as a breach as well.
    try {
        std::optional<Value> value = EvaluateExternal(server.excel, Tokenize(text, syntax));
        if (value) return std::move(*value);
    } catch (const SyntaxError& problem) {
        throw Raised{problem.what()};
    }
    server.Refuse("had another Excel run " + std::string(text));
}

/// Assumption: macro expressions and array formulas are read as R1C1 in Excel's own letters.
Syntax LocalSyntax(const Server& server, bool r1c1) { return {server.excel.installation, r1c1}; }

/// A formula shows a blank cell as 0.
Value Shown(const Value& value) { return value.IsBlank() ? 0.0 : value; }

/// A single cell travels as its value.
Answer Deliver(const Server& server, const Array& cells) {
    // The delivery setting can distort what the add-in receives, so that its handling of odd
    // answers can be seen.
    const Delivery delivery = server.delivery;
    const auto cellAt = [&](std::size_t row, std::size_t column) -> Value {
        // Rows and columns change places: 2 by 3 cells arrive as 3 by 2, and the cell at (2, 1),
        // counted from 0, comes from (1, 2).
        if (delivery == Delivery::Transposed) return cells.At(column, row);
        const Value& cell = cells.At(row, column);
        // Only numbers are replaced, here and in the next line; texts, truth values and errors
        // arrive as they are.
        if (cell.Is<double>() && delivery == Delivery::Empty) return Empty{};
        if (cell.Is<double>() && delivery == Delivery::UnknownError) return unknownError;
        return cell;
    };
    if (cells.cells.size() == 1 || delivery == Delivery::FirstCell) return {cellAt(0, 0), delivery};
    if (delivery == Delivery::Transposed) return {MakeArray(cells.columns, cells.rows, cellAt)};
    return {MakeArray(cells.rows, cells.columns, cellAt), delivery};
}

// Both corners belong to the area.
bool Contains(const Area& area, Position cell) {
    return cell.row >= area.first.row && cell.row <= area.last.row &&
           cell.column >= area.first.column && cell.column <= area.last.column;
}

bool Overlap(const Area& a, const Area& b) {
    // If two areas meet, the larger of their first rows and the larger of their first columns mark
    // the first cell they share. A1:C3 and B2:D4 give B2, which lies in both; A1:B2 and C1:D2 give
    // C1, which is outside the first.
    const Position corner{std::max(a.first.row, b.first.row),
                          std::max(a.first.column, b.first.column)};
    return Contains(a, corner) && Contains(b, corner);
}

// Checks all entries before it removes any, so when it raises an error nothing has changed.
Answer ClearContents(Object& range, Arguments /*none*/) {
    const auto touched = [&](const Instance::Entry& entry) {
        return Overlap(entry.area, range.area);
    };
    for (const Instance::Entry& entry : range.instance.entries) {
        // With both corners inside the range, the whole entry is. An entry that is only partly
        // covered cannot be cleared, as in Excel.
        const bool whole =
            Contains(range.area, entry.area.first) && Contains(range.area, entry.area.last);
        if (touched(entry) && !whole) throw Raised{"a part of an array can't be changed"};
    }
    std::erase_if(range.instance.entries, touched);
    return {};
}

Answer Enter(Object& range, const Value& formula, const Syntax& syntax, bool isArray) {
    // A formula that is not text throws here, and Object::Invoke turns that into a breach.
    const std::string_view text = formula.As<std::string>();
    if (!text.starts_with('=')) range.server.Refuse("entered a formula without its sign");
    // Tested before anything is evaluated or cleared. The limit is 1,048,576 cells, so 65,535 rows
    // fit with 16 columns but not with 17.
    if (range.area.Rows() * range.area.Columns() > maxBlockCells) throw Raised{"out of memory"};
    // Evaluated before the old contents are cleared, so a formula that fails leaves the range as
    // it was.
    const Value result = EvaluateText(range.server, text.substr(1), syntax);
    Excel& excel = range.server.excel;
    // An array formula keeps all its values, an ordinary one a single value. Either way they are
    // stored as an array, which GetValue spreads over the area.
    Array values = excel.ArrayOf(OrError(
        [&]() -> Value { return isArray ? excel.ArrayOf(result) : excel.ScalarOf(result); }));
    // Removes whatever the range overlaps, which keeps the entries of an instance free of
    // overlaps.
    ClearContents(range, {});
    range.instance.entries.push_back({range.area, std::move(values)});
    return {};
}

// Uses the default syntax, whereas the local and array variants read the formula with the settings
// of the installation.
Answer PutFormula(Object& range, Arguments formula) { return Enter(range, formula[0], {}, false); }

Answer PutFormulaLocal(Object& range, Arguments formula) {
    return Enter(range, formula[0], LocalSyntax(range.server, false), false);
}

Answer PutFormulaArray(Object& range, Arguments formula) {
    return Enter(range, formula[0], LocalSyntax(range.server, true), true);
}

Answer GetValue(Object& range, Arguments /*none*/) {
    const auto cellAt = [&](std::size_t row, std::size_t column) -> Value {
        const Position cell = range.area.At(row, column);
        // The first entry that contains the cell is the only one, since Enter lets no two overlap.
        for (const auto& [area, values] : range.instance.entries) {
            if (!Contains(area, cell)) continue;
            // Counts from the entry's first cell: for an entry that starts at B2, cell C4 is at
            // row 2 and column 1.
            return Shown(
                SpreadCell(values, cell.row - area.first.row, cell.column - area.first.column));
        }
        // A cell that no formula covers is empty, unlike a blank result inside an entry, which
        // shows as 0.
        return Empty{};
    };
    return Deliver(range.server, MakeArray(range.area.Rows(), range.area.Columns(), cellAt));
}

Answer Resize(Object& range, Arguments size) {
    const auto rows = static_cast<int>(size[0].As<double>());
    const auto columns = static_cast<int>(size[1].As<double>());
    const Position first = range.area.first;
    // Compares with the room left after the first cell rather than adding to its position, so a
    // huge size cannot overflow.
    if (rows < 1 || rows > maxRows - first.row || columns < 1 ||
        columns > maxColumns - first.column) {
        throw Raised{"no such range"};
    }
    // The last cell lies one less than the size away from the first: 3 rows and 2 columns from B2
    // end at C4.
    return NewObject(range, Class::Range, {first, range.area.At(rows - 1, columns - 1)});
}

Answer GetRange(Object& sheet, Arguments address) {
    const Tokens tokens = Tokenize(address[0].As<std::string>());
    // The address must be a single reference and nothing else; lists and expressions raise an
    // error.
    if (tokens.size() != 1 || tokens[0].kind != Token::Kind::Reference) {
        throw Raised{"no such range"};
    }
    return NewObject(sheet, Class::Range, AreaOf(tokens[0], maxRows));
}

Answer GetSheet(Object& workbook, Arguments index) {
    // Sheets count from 1, and a workbook has just one here.
    if (index[0].As<double>() != 1) throw Raised{"no such sheet"};
    return NewObject(workbook, Class::Sheet);
}

Answer AddWorkbook(Object& workbooks, Arguments /*kind*/) {
    // From now on the instance outlives its objects, so the add-in has to quit it explicitly.
    workbooks.instance.hasWorkbook = true;
    workbooks.instance.workbookCaption = "Sheet1";
    ShowTitle(workbooks.server, workbooks.instance);
    return NewObject(workbooks, Class::Workbook);
}

Answer GetWorkbooks(Object& application, Arguments /*none*/) {
    return NewObject(application, Class::Workbooks);
}

Answer GetActiveWindow(Object& application, Arguments /*none*/) {
    // Without a workbook there is no window, and the answer is empty rather than an error.
    return application.instance.hasWorkbook ? NewObject(application, Class::Window) : Answer{};
}

// Serves two classes: through a window it changes the workbook's part of the title, through the
// application the instance's own part. Both end up in the same window.
Answer PutCaption(Object& object, Arguments caption) {
    Instance& instance = object.instance;
    (object.type == Class::Window ? instance.workbookCaption : instance.caption) =
        caption[0].As<std::string>();
    ShowTitle(object.server, instance);
    return {};
}

/// Nothing is shown here, so only the log tells.
Answer PutDisplayOption(Object& /*application*/, Arguments /*truth*/) { return {}; }

/// Assumption: a range gives its first cell.
Answer ExecuteExcel4Macro(Object& application, Arguments text) {
    Server& server = application.server;
    const Value result = EvaluateText(server, text[0].As<std::string>(), LocalSyntax(server, true));
    // Wrapped as a row of one cell, which Deliver unwraps again, so the delivery setting applies
    // to macro results too.
    return Deliver(server,
                   MakeRow({Shown(OrError([&] { return server.excel.ScalarOf(result); }))}));
}

Answer Quit(Object& application, Arguments /*none*/) {
    // Ends the instance even while objects of it are alive. Their next call fails as disconnected,
    // but they still have to be released.
    application.instance.End();
    return {};
}

// One operation that a class of object supports. `run` may index its arguments without a test,
// because Invoke has matched their count by then.
struct Member {
    Class type;
    Verb verb;
    std::string_view name;
    std::size_t argumentCount;
    Answer (*run)(Object&, Arguments);
};

// The complete list of what the add-in may ask for: anything else is a breach. A new entry must
// state at least as many arguments as its function reads.
constexpr Member members[] = {
    {Class::Application, Verb::Get, "ActiveWindow", 0, GetActiveWindow},
    {Class::Application, Verb::Get, "Workbooks", 0, GetWorkbooks},
    {Class::Application, Verb::Put, "Caption", 1, PutCaption},
    {Class::Application, Verb::Put, "DisplayAlerts", 1, PutDisplayOption},
    {Class::Application, Verb::Put, "ScreenUpdating", 1, PutDisplayOption},
    {Class::Application, Verb::Call, "ExecuteExcel4Macro", 1, ExecuteExcel4Macro},
    {Class::Application, Verb::Call, "Quit", 0, Quit},
    {Class::Workbooks, Verb::Call, "Add", 1, AddWorkbook},
    {Class::Workbook, Verb::Get, "Sheets", 1, GetSheet},
    {Class::Window, Verb::Put, "Caption", 1, PutCaption},
    {Class::Sheet, Verb::Get, "Range", 1, GetRange},
    {Class::Range, Verb::Get, "Resize", 2, Resize},
    {Class::Range, Verb::Get, "Value", 0, GetValue},
    {Class::Range, Verb::Put, "Formula", 1, PutFormula},
    {Class::Range, Verb::Put, "FormulaArray", 1, PutFormulaArray},
    {Class::Range, Verb::Put, "FormulaLocal", 1, PutFormulaLocal},
    {Class::Range, Verb::Call, "ClearContents", 0, ClearContents},
};

/// As "Value", "Resize(3,2)" or "DisplayAlerts=FALSE".
std::string Describe(Verb verb, std::string_view member, Arguments arguments) {
    std::string list;
    for (const Value& argument : arguments) {
        list += (list.empty() ? "" : ",") + FormatConstant(argument);
    }
    if (verb == Verb::Put) return std::string(member) + '=' + list;
    return std::string(member) + (list.empty() ? "" : '(' + list + ')');
}

}  // namespace

// The instance itself stays in the server's list, so objects that are never released can still be
// counted as leaks.
void Instance::End() {
    running = false;
    window.reset();
    entries.clear();
}

Object::Object(Server& owner, Instance& process, Class kind, const Area& cells)
    : server(owner), instance(process), type(kind), area(cells) {
    // Balanced by the destructor. The object keeps references to the server and the instance, so
    // both must outlive it and stay in place.
    ++instance.objects;
}

// Assumption: an open workbook keeps an instance running after its last object is released.
Object::~Object() {
    if (--instance.objects == 0 && !instance.hasWorkbook) instance.End();
}

Answer Object::Invoke(Verb verb, std::string_view member, Arguments arguments) {
    // Comes first, so a call to an ended instance is neither logged nor counted towards a planned
    // failure.
    if (!instance.running) throw Disconnected{};
    const std::string call = Describe(verb, member, arguments);
    const Member* const found = std::ranges::find_if(members, [&](const Member& candidate) {
        return candidate.type == type && candidate.verb == verb &&
               EqualIgnoringCase(candidate.name, member) &&
               candidate.argumentCount == arguments.size();
    });
    // Refuse throws, so `found` is a real entry from here on.
    if (found == std::end(members)) server.Refuse("made the unknown automation call " + call);
    if (found->run == Quit) instance.askedToQuit = true;  // Even if the call is made to fail.
    // Runs before the member does, so a call that is made to fail has no effect on the instance.
    server.Admit(call);
    // Members read their arguments without testing the types; a wrong one surfaces here and is
    // reported under the call's description.
    try {
        return found->run(*this, arguments);
    } catch (const std::bad_variant_access&) {
        server.Refuse("passed a wrong type in " + call);
    }
}

std::unique_ptr<Object> Server::StartInstance() {
    // If the creation is made to fail, no instance exists yet that could be taken for a leak.
    Admit("Create");
    auto application =
        std::make_unique<Object>(*this, instances.emplace_back(), Class::Application);
    ShowTitle(*this, application->instance);
    return application;
}

void Server::Admit(std::string call) {
    // Once the log is full, calls are no longer recorded but still count towards the failure
    // below.
    if (log.size() < maxLoggedCalls) log.push_back(std::move(call));
    // Counts down to a single failure: set to 3, the third call from now raises an error and later
    // ones succeed. At 0 no call is made to fail.
    if (callsUntilFailure > 0 && --callsUntilFailure == 0) throw Raised{"made to fail"};
}

// Records the breach for the test and also raises it, so that the add-in sees a failed automation
// call. It does not return, which callers rely on.
void Server::Refuse(const std::string& breach) {
    excel.addin.Report(breach);
    throw Raised{breach};
}

std::vector<std::string> Server::Leaks() const {
    std::vector<std::string> leaks;
    for (const Instance& instance : instances) {
        // Adds the same text once for each object still alive, so two forgotten objects give two
        // breaches.
        leaks.insert(leaks.end(), instance.objects, "an automation object");
        // An instance that was asked to quit is not held against the add-in, even if that call was
        // made to fail and it is still running.
        if (instance.running && !instance.askedToQuit) leaks.emplace_back("an instance of Excel");
    }
    return leaks;
}

}  // namespace host::automation
