// The automation server's objects as COM objects.
#pragma once

#include <windows.h>

#include "host/automation.h"

namespace host::os {

/// While this lasts, COM makes the server's application for the threads of this process.
class ComClass {
public:
    explicit ComClass(automation::Server& server);
    ComClass(const ComClass&) = delete;
    ~ComClass();

private:
    DWORD registration_ = 0;
};

}  // namespace host::os
