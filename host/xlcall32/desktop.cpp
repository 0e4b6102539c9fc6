// On Linux this library also leads the add-in to the host's stand-in for COM and the desktop.
#include "platform/linux/desktop.h"

platform::Desktop* SimulatedDesktop = nullptr;
