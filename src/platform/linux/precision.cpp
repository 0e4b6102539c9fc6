// A Linux thread has the full precision of `long double` from its start.
#include "platform/system.h"

namespace platform {

double WithExtendedPrecision(const std::function<double()>& calculate) { return calculate(); }

}  // namespace platform
