// Stands in for the desktop's windows.
#include "platform/linux/desktop.h"
#include "platform/system.h"

namespace platform {

bool WindowExists(const char* windowClass, const char* caption) {
    return SimulatedDesktop->WindowExists(windowClass, caption);
}

void EndProcessOfWindow(const char* windowClass, const char* caption) {
    SimulatedDesktop->EndProcessOfWindow(windowClass, caption);
}

}  // namespace platform
