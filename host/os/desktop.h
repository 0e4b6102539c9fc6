// What lies around Excel: COM, windows and other processes. Real on Win32, simulated on Linux.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host::automation {
class Server;
}

namespace host::os {

/// The class of Excel's main window.
constexpr const char* mainWindowClass = "XLMAIN";

/// The window closes when this is released.
using Window = std::shared_ptr<void>;

class Desktop {
public:
    virtual ~Desktop() = default;

    /// A main window of the host's own process.
    virtual Window OpenWindow(const std::string& title) = 0;

    /// Starts another process that owns a main window. It ends with the desktop at the latest.
    virtual void StartOtherExcel(const std::string& title) = 0;

    /// The titles of those that still run.
    virtual std::vector<std::string> OtherExcels() = 0;
};

/// While the desktop lasts, the add-in can create the server's application.
std::unique_ptr<Desktop> MakeDesktop(automation::Server& server);

}  // namespace host::os
