#include "host/os/desktop.h"

#include <filesystem>

#include "host/os/win32/com_class.h"
#include "host/os/win32/main_window.h"

namespace host::os {
namespace {

struct CloseOnRelease {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, CloseOnRelease>;

struct Pipe {
    Pipe() {
        HANDLE ends[2];
        if (!CreatePipe(&ends[0], &ends[1], nullptr, 0)) throw std::runtime_error("no pipe");
        reading.reset(ends[0]);
        writing.reset(ends[1]);
    }

    Handle reading;
    Handle writing;
};

HANDLE Inheritable(const Handle& handle) {
    SetHandleInformation(handle.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle.get();
}

std::filesystem::path BesideHost(const char* name) {
    wchar_t host[MAX_PATH]{};
    GetModuleFileNameW(nullptr, host, MAX_PATH - 1);
    return std::filesystem::path(host).replace_filename(name);
}

/// A run of the program in other_excel/.
class OtherExcel {
public:
    explicit OtherExcel(const std::string& windowTitle) : title(windowTitle) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = Inheritable(input_.reading);
        startup.hStdOutput = Inheritable(output_.writing);
        std::string command = '"' + BesideHost("other_excel.exe").string() + "\" \"" + title + '"';
        PROCESS_INFORMATION started{};
        if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                           nullptr, nullptr, &startup, &started)) {
            CloseHandle(started.hThread);
            process_.reset(started.hProcess);
        }
        input_.reading.reset();
        output_.writing.reset();
        if (!IsRunning()) throw std::runtime_error("can't start " + command);
    }

    /// Waits, so that the window is gone before the next Excel looks for one.
    ~OtherExcel() {
        input_.writing.reset();
        WaitForSingleObject(process_.get(), INFINITE);
    }

    /// Ending a process takes a while, but it answers nothing from the first moment on.
    bool IsRunning() const {
        char echo = 0;
        DWORD size = 0;
        return WriteFile(input_.writing.get(), &echo, 1, &size, nullptr) &&
               ReadFile(output_.reading.get(), &echo, 1, &size, nullptr);
    }

    const std::string title;

private:
    Pipe input_;
    Pipe output_;
    Handle process_;
};

class Win32Desktop final : public Desktop {
public:
    explicit Win32Desktop(automation::Server& server) : comClass_(server) {}

    Window OpenWindow(const std::string& title) override {
        return {CreateMainWindow(title.c_str()), DestroyWindow};
    }

    void StartOtherExcel(const std::string& title) override { otherExcels_.emplace_back(title); }

    std::vector<std::string> OtherExcels() override {
        std::vector<std::string> titles;
        for (const OtherExcel& other : otherExcels_) {
            if (other.IsRunning()) titles.push_back(other.title);
        }
        return titles;
    }

private:
    ComClass comClass_;
    std::list<OtherExcel> otherExcels_;
};

}  // namespace

std::unique_ptr<Desktop> MakeDesktop(automation::Server& server) {
    return std::make_unique<Win32Desktop>(server);
}

}  // namespace host::os
