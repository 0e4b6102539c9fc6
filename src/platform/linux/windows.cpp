// Stands in for the desktop's windows.
#include "platform/system.h"

namespace platform {

// No simulated window outlives its process, so an earlier run leaves nothing to end.
void EndProcessOfWindow(const char* /*windowClass*/, const char* /*caption*/) {}

}  // namespace platform
