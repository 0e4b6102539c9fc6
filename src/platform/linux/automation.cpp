// Stands in for COM.
#include "platform/linux/desktop.h"

namespace platform {

Object CreateObject(const char* progId) { return SimulatedDesktop->CreateObject(progId); }

}  // namespace platform
