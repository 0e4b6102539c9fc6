// The add-in as Excel knows it: a library, the names that it has registered, the calls in progress.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "host/os/os.h"
#include "host/records.h"
#include "host/workbook.h"

namespace host {

enum class Rights { FreeOnly, Worksheet, MacroSheet, Command };

/// A call of the add-in that has not yet returned.
struct AddinCall {
    std::string name;
    Rights rights = Rights::Worksheet;
    bool isVolatile = false;
    std::shared_ptr<Formula> waitingFor{};  ///< Set once Excel has answered "not calculated".
};

struct RegisteredFunction {
    void* procedure = nullptr;
    std::string typeText;

    std::string_view ArgumentLetters() const {
        return std::string_view(typeText).substr(0, typeText.find_first_of("#!")).substr(1);
    }
};

/// The folder in which Excel says that the add-in is installed, for its settings file.
class AddinFolder {
public:
    AddinFolder();
    AddinFolder(const AddinFolder&) = delete;
    ~AddinFolder();

    std::string Path() const { return (folder_ / "").string(); }
    std::string ModulePath() const { return Path() + "Xelvaris.xll"; }
    void WriteSettings(const std::string& text) const;

    /// Moves to a subfolder in which the module's path has this length.
    void Deepen(std::size_t modulePathLength);

private:
    std::filesystem::path root_;
    std::filesystem::path folder_;
};

class Addin {
public:
    Addin(Excel& excel, const std::string& libraryPath);
    Addin(const Addin&) = delete;
    ~Addin();

    AddinFolder folder;
    Loans loans;
    std::map<std::string, RegisteredFunction> functions;  ///< By their names in upper case.
    std::vector<std::vector<Value>> registrations;        ///< xlfRegister's arguments, in order.
    std::vector<std::string> breaches;
    std::map<int, int> callCounts;  ///< The add-in's calls of Excel, by function number.

    /// Sees each call of Excel but xlFree, and may answer it with a return code other than success.
    std::function<int(int function)> interceptor;

    /// Null if the library exports no such name.
    void* Export(const std::string& name) const { return library_.Symbol(name); }
    const os::Library& Library() const { return library_; }

    /// Calls xlAutoOpen, xlAutoClose or xlAutoRemove.
    void RunCallback(const std::string& name);
    void OpenOnce();
    /// Ends the run as Excel would. Whatever the add-in still holds then is a breach.
    void Shutdown();

    Value ManagerInfo(const Value& action);

    /// Calls a registered function by its type text. Throws an Error, or Uncalculated.
    Value Call(const std::string& name, std::span<const Value> arguments);

    /// Runs `work`, which calls the add-in, as a call with these rights.
    AddinCall Within(AddinCall call, const std::function<void()>& work);

    /// Null while the add-in is not running.
    AddinCall* CurrentCall() { return calls_.empty() ? nullptr : calls_.back(); }
    std::size_t CallDepth() const { return calls_.size(); }

    /// Notes a breach by the function that is running.
    void Report(const std::string& breach);

private:
    Value Invoke(const RegisteredFunction& function, AddinCall call,
                 std::span<const Value> arguments);
    Value ReadResult(char type, const os::ReturnValue& returned);
    Value TakeRecord(XLOPER& record);

    Excel& excel_;
    os::Library library_;
    std::vector<AddinCall*> calls_;
    bool opened_ = false;
};

}  // namespace host
