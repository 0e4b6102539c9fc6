#pragma once

#include <windows.h>

#include "host/os/desktop.h"

namespace host::os {

/// An invisible top-level window of Excel's class, or null.
inline HWND CreateMainWindow(const char* title) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = mainWindowClass;
    RegisterClassA(&windowClass);  // Harmless if it is registered already.
    return CreateWindowA(mainWindowClass, title, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                         nullptr);
}

}  // namespace host::os
