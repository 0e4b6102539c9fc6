// Linux has neither COM nor Windows' windows, so the program that loads the add-in simulates them.
#pragma once

#include <string_view>

#include "platform/automation.h"

namespace platform {

/// Each member does the work of the function of the same name.
class Desktop {
public:
    virtual Object CreateObject(std::string_view progId) = 0;
    virtual bool WindowExists(std::string_view windowClass, std::string_view caption) = 0;
    virtual void EndProcessOfWindow(std::string_view windowClass, std::string_view caption) = 0;

protected:
    ~Desktop() = default;
};

}  // namespace platform

/// Set by that program, and found at load like the entry points of the C API.
extern "C" platform::Desktop* SimulatedDesktop;
