/*
 * Runs an add-in's library through its life and collects the rules that it breaks. A call by name
 * goes from the registered type text to arguments in a Storage, through the procedure, and back by
 * way of ReadResult and TakeRecord, which copies a record and settles who frees it. The stack of
 * calls in progress links this to the code that answers the add-in: it tells whose rights apply,
 * whom a breach is charged to and which formula a call waits for. Code of the add-in that may call
 * Excel therefore has to run inside Within.
 */
#include "host/addin.h"

#include <fstream>
#include <random>

#include "host/api.h"
#include "host/arguments.h"
#include "host/excel.h"
#include "host/scope_exit.h"
#include "host/text.h"

namespace host {
namespace {

bool HasMark(const RegisteredFunction& function, char mark) {
    return function.typeText.find(mark) != std::string::npos;
}

// Rows follow one another in the table: with 3 columns, the cell in row 2 and column 1, counted
// from 0, is number 7.
Value ReadDoubles(const FP& table) {
    const double* const numbers = table.array;
    return MakeArray(table.rows, table.columns, [&](std::size_t row, std::size_t column) {
        return Finite(numbers[row * table.columns + column]);
    });
}

}  // namespace

AddinFolder::AddinFolder() {
    // Creating a folder that exists already gives false, and another name is tried, so the
    // destructor deletes only a folder that was made here.
    do {
        const std::string name = "xelvaris-" + std::to_string(std::random_device()());
        root_ = std::filesystem::temp_directory_path() / name;
    } while (!std::filesystem::create_directory(root_));
    folder_ = root_;
}

AddinFolder::~AddinFolder() {
    // Takes the overload that reports by error code, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void AddinFolder::WriteSettings(const std::string& text) const {
    std::ofstream(folder_ / "Xelvaris.ini") << text;
}

void AddinFolder::Deepen(std::size_t modulePathLength) {
    // The new folder adds its name and a separator, so the path must grow by at least 2. From a
    // path of 40 characters to one of 50, the name gets 9 characters and the separator is the
    // tenth.
    if (modulePathLength < ModulePath().size() + 2) throw std::runtime_error("too short a path");
    folder_ /= std::string(modulePathLength - ModulePath().size() - 1, 'x');
    std::filesystem::create_directory(folder_);
}

Addin::Addin(Excel& excel, const std::string& libraryPath) : excel_(excel), library_(libraryPath) {
    // There is one receiver of calls for the whole process, so a second Addin would take over the
    // calls of the first.
    ServeCallsWith(&excel);
}

Addin::~Addin() { ServeCallsWith(nullptr); }

void Addin::Report(const std::string& breach) {
    breaches.push_back((calls_.empty() ? "outside any call" : calls_.back()->name) + ": " + breach);
}

AddinCall Addin::Within(AddinCall call, const std::function<void()>& work) {
    // Puts the caller's rights and name in force while `work` runs. The stack holds a pointer to
    // the local `call`, so what Excel's side notes on it meanwhile is in the copy returned. The
    // entry is popped even if `work` throws.
    calls_.push_back(&call);
    const ScopeExit returned([&] { calls_.pop_back(); });
    work();
    return call;
}

void Addin::RunCallback(const std::string& name) {
    void* const callback = Export(name);
    if (callback == nullptr) throw std::runtime_error("the add-in exports no " + name);
    // Set before the call, so that Shutdown still closes an add-in whose opening failed.
    opened_ = true;
    if (Invoke({callback, "J"}, {name, Rights::Command}, {}).As<double>() != 1) {
        breaches.push_back(name + ": did not report success");
    }
}

void Addin::OpenOnce() {
    if (!opened_) RunCallback("xlAutoOpen");
}

void Addin::Shutdown() {
    // Makes a second Shutdown, or one without an opening, do nothing.
    if (!opened_) return;
    RunCallback("xlAutoClose");
    RunCallback("xlAutoRemove");
    opened_ = false;
    // Looked for after both callbacks, which are the add-in's last chance to give things back.
    for (const std::string& loan : loans.TakeAllBack()) breaches.push_back(loan + " was leaked");
    for (const std::string& leak : excel_.automation.Leaks()) {
        breaches.push_back(leak + " was leaked");
    }
}

Value Addin::ManagerInfo(const Value& action) {
    const std::string name = "xlAddInManagerInfo";
    return Invoke({Export(name), "PP"}, {name, Rights::Command}, {&action, 1});
}

Value Addin::Call(const std::string& name, std::span<const Value> arguments) {
    const auto found = functions.find(Upper(name));
    if (found == functions.end()) throw Error{xlerrName};
    const RegisteredFunction& function = found->second;
    // "#" in the type text grants the rights of a macro sheet, and "!" marks the function as
    // volatile from the start.
    const Rights rights = HasMark(function, '#') ? Rights::MacroSheet : Rights::Worksheet;
    return Invoke(function, {found->first, rights, HasMark(function, '!')}, arguments);
}

Value Addin::Invoke(const RegisteredFunction& function, AddinCall call,
                    std::span<const Value> arguments) {
    const char resultLetter = function.typeText.front();
    Storage storage;
    const std::vector<os::Argument> passed =
        PassArguments(excel_, function.ArgumentLetters(), arguments, call.rights, storage);
    // A copy taken once the arguments are complete, to be compared after the call.
    const Storage before = storage;

    // Remains the result if the returned value turns out to be a breach.
    Value result = Error{xlerrValue};
    call = Within(std::move(call), [&] {
        const os::ReturnValue returned =
            os::Invoke(function.procedure, passed, resultLetter == 'B');
        if (!returned.stackBalanced) Report("does not take the arguments of its type text");
        if (!returned.controlWordKept) Report("left the x87 control word changed");
        // Caught while the call is still on the stack, so that the breach carries the function's
        // name.
        try {
            result = ReadResult(resultLetter, returned);
        } catch (const Breach& breach) {
            Report(std::string("returned ") + breach.what());
        }
        // Checked after the result has been released, so a write made by xlAutoFree shows up as
        // well.
        if (storage != before) Report("wrote to an argument");
    });

    // The result was computed without a value that Excel could not give, so it is dropped, though
    // its memory has been released by now.
    if (call.waitingFor) throw Uncalculated{call.waitingFor};
    if (call.isVolatile && excel_.Caller() != nullptr) excel_.Caller()->isVolatile = true;
    return result;
}

Value Addin::ReadResult(char type, const os::ReturnValue& returned) {
    // Small results fill only the low bits of the word, so each case narrows first. Low bits of
    // 0xFFFF give 65535 for "H" but -1 for "I".
    const auto integer = reinterpret_cast<std::uintptr_t>(returned.word);
    switch (type) {
        case 'A': return static_cast<std::int16_t>(integer) != 0;
        case 'B': return Finite(returned.number);
        case 'H': return static_cast<double>(static_cast<std::uint16_t>(integer));
        case 'I': return static_cast<double>(static_cast<std::int16_t>(integer));
        case 'J': return static_cast<double>(static_cast<std::int32_t>(integer));
        default: break;
    }
    // For the types returned by pointer, null stands for #NUM!.
    if (returned.word == nullptr) return Error{xlerrNum};
    if (type == 'C') return std::string(static_cast<const char*>(returned.word));
    if (type == 'K') return ReadDoubles(*static_cast<const FP*>(returned.word));
    return TakeRecord(*static_cast<XLOPER*>(returned.word));
}

/// Copies a result, then has it released by the side that its type word names.
Value Addin::TakeRecord(XLOPER& record) {
    Value value = Decode(record, excel_);
    const bool forExcel = (record.xltype & xlbitXLFree) != 0;
    const bool forAddin = (record.xltype & xlbitDLLFree) != 0;
    // Memory lent by Excel must go back to Excel, so it may not be marked for the add-in to free,
    // nor may a record name both sides.
    if (forAddin && (forExcel || loans.IsLent(record))) {
        throw Breach("Excel's memory for xlAutoFree to free");
    }
    if (forExcel) {
        // A record without contents of its own, such as a number, has nothing to free, so the mark
        // is accepted on it.
        if (ContentsOf(record) != nullptr && !loans.IsLent(record)) {
            throw Breach("its own memory for Excel to free");
        }
        loans.TakeBack(record);
    } else if (forAddin) {
        const os::Argument argument = static_cast<void*>(&record);
        // A nested call with the fewest rights: from within xlAutoFree, Excel answers xlFree and
        // refuses everything else.
        Within({CurrentCall()->name + ", xlAutoFree", Rights::FreeOnly}, [&] {
            os::Invoke(Export("xlAutoFree"), {&argument, 1}, false);
        });
    }
    return value;
}

}  // namespace host
