// The stand-in for "Excel.Application": further instances of Excel that read closed workbooks.
// Each folder of os/ presents these objects to the add-in in its system's way.
#pragma once

#include <span>

#include "host/os/desktop.h"
#include "host/workbook.h"

namespace host {
class Excel;
}

namespace host::automation {

constexpr const char* progId = "Excel.Application";

/// The status code under which a cell's error travels.
constexpr std::uint32_t StatusOf(Error error) { return 0x800A0000 + 2000 + error.code; }

/// Thrown by a member that raises an error.
struct Raised {
    std::string description;
};

/// Thrown by an object whose instance has ended.
struct Disconnected {};

enum class Verb { Get, Put, Call };

/// How a case has the values of cells arrive: numbers as something else, or a block misshapen.
enum class Delivery { Normal, Empty, Date, Currency, UnknownError, Transposed, FirstCell };

/// One process of Excel.
struct Instance {
    /// A formula on the instance's sheet, as its values.
    struct Entry {
        Area area;
        Array values;
    };

    bool running = true;
    bool hasWorkbook = false;
    bool askedToQuit = false;
    int objects = 0;  ///< Those that the add-in holds.
    std::string caption = "Excel";
    std::string workbookCaption;
    os::Window window;
    std::vector<Entry> entries;

    void End();
};

struct Answer;
class Server;

/// Lives as long as the add-in holds it.
class Object {
public:
    enum class Class { Application, Workbooks, Workbook, Window, Sheet, Range };

    Object(Server& owner, Instance& process, Class kind, const Area& cells = {});
    Object(const Object&) = delete;
    ~Object();

    Answer Invoke(Verb verb, std::string_view member, std::span<const Value> arguments);

    Server& server;
    Instance& instance;
    const Class type;
    const Area area;  ///< Of a range.
};

struct Answer {
    Value value{};
    /// Tells the adapter whether the value's numbers are dates or currency amounts.
    Delivery delivery = Delivery::Normal;
    std::unique_ptr<Object> object{};  ///< In place of the value.
};

class Server {
public:
    explicit Server(Excel& client) : excel(client), desktop(os::MakeDesktop(*this)) {}

    Excel& excel;
    const std::unique_ptr<os::Desktop> desktop;
    std::list<Workbook> closedWorkbooks;
    std::list<Instance> instances;  ///< Every one that was started.
    std::vector<std::string> log;   ///< The add-in's first calls.
    int callsUntilFailure = 0;      ///< 1 if the next call is to fail, 0 if none is.
    Delivery delivery = Delivery::Normal;

    std::unique_ptr<Object> StartInstance();

    /// Logs a call, and raises an error if it is the one to fail.
    void Admit(std::string call);

    /// Notes a breach, and raises an error.
    [[noreturn]] void Refuse(const std::string& breach);

    /// The objects that the add-in still holds, and the instances that it has abandoned.
    std::vector<std::string> Leaks() const;
};

}  // namespace host::automation
