// Directives that close workbooks, and show or disturb the other instances of Excel.
#include <utility>

#include "host/statements.h"

namespace host {
namespace {

using automation::Delivery;
using automation::Instance;

Output CloseWorkbook(Excel& excel, std::string_view /*rest*/) {
    // The search has no test for the end: it relies on the active sheet belonging to an open
    // workbook.
    auto book = excel.workbooks.begin();
    while (&*book != excel.activeSheet->book) ++book;
    // A closed workbook is found by its folder and name, so it needs a folder.
    if (book->folder.empty()) throw std::runtime_error("the workbook was never saved");
    // Another workbook must remain to provide the next active sheet.
    if (excel.workbooks.size() == 1) throw std::runtime_error("one workbook must stay open");
    // Brings the values up to date while the workbook is still among the open ones.
    excel.Recalculate(false);
    // In front, where it hides an earlier file of the same path.
    std::list<Workbook>& closed = excel.automation.closedWorkbooks;
    // Splicing moves the list's node without copying the workbook, so pointers to it and its
    // sheets stay valid.
    closed.splice(closed.begin(), excel.workbooks, book);
    // The former active sheet now lies in a closed workbook, so the first sheet of the first open
    // one takes its place.
    excel.activeSheet = &excel.workbooks.front().sheets.front();
    return {};
}

Output Calls(Excel& excel, std::string_view rest) {
    // The log is emptied whether it is shown or not; "forget" only drops the output, so that line
    // needs no arrow.
    const std::vector<std::string> log = std::exchange(excel.automation.log, {});
    if (ReadChoice<bool>(rest, {{"", false}, {"forget", true}})) return {};
    return ListOrNone(log);
}

Output FailCall(Excel& excel, std::string_view number) {
    // Counts the failing call itself: 1 fails the next call, 3 the third from now, and 0 none.
    excel.automation.callsUntilFailure = ReadInteger(number);
    return {};
}

Output Deliver(Excel& excel, std::string_view way) {
    // Set on the server, not on one instance, so it isn't tied to the instance that reads the
    // cells.
    excel.automation.delivery =
        ReadChoice<Delivery>(way, {{"normal", Delivery::Normal},
                                   {"empty", Delivery::Empty},
                                   {"date", Delivery::Date},
                                   {"currency", Delivery::Currency},
                                   {"unknown-error", Delivery::UnknownError},
                                   {"transposed", Delivery::Transposed},
                                   {"first-cell", Delivery::FirstCell}});
    return {};
}

Output Instances(Excel& excel, std::string_view /*rest*/) {
    int running = 0;
    int objects = 0;
    // Instances that have ended stay in the list. They count as started but not as running, and
    // their objects are added like those of the others.
    for (const Instance& instance : excel.automation.instances) {
        running += instance.running ? 1 : 0;
        objects += instance.objects;
    }
    return std::to_string(excel.automation.instances.size()) + " started, " +
           std::to_string(running) + " running, " + std::to_string(objects) + " objects";
}

Output EndInstances(Excel& excel, std::string_view /*rest*/) {
    // Ends the instances but leaves them in the list, so that "instances" can still tell how many
    // were started and which objects are held.
    for (Instance& instance : excel.automation.instances) instance.End();
    return {};
}

Output StartOtherExcel(Excel& excel, std::string_view title) {
    excel.automation.desktop->StartOtherExcel(std::string(title));
    return {};
}

Output OtherExcels(Excel& excel, std::string_view /*rest*/) {
    // Asks the desktop, not the server's own list of instances.
    return ListOrNone(excel.automation.desktop->OtherExcels());
}

// The prefixed names avoid a clash with the add-in's directives, where "calls" already shows how
// often a function was called.
const Directives directives{
    {"close-workbook", CloseWorkbook},
    {"automation-calls", Calls},
    {"automation-fail", FailCall},
    {"automation-values", Deliver},
    {"instances", Instances},
    {"end-instances", EndInstances},
    {"start-other-excel", StartOtherExcel},
    {"other-excels", OtherExcels},
};

}  // namespace
}  // namespace host
