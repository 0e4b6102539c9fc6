// A process that owns a window like Excel's, with its argument as the title. It echoes its input to
// show that it is running, and ends with that input, so it never outlives the host.
#include "host/os/win32/main_window.h"

int main(int count, char** arguments) {
    if (count != 2 || host::os::CreateMainWindow(arguments[1]) == nullptr) return 1;
    char echo = 0;
    DWORD size = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &echo, 1, &size, nullptr) && size == 1) {
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), &echo, 1, &size, nullptr);
    }
    return 0;
}
