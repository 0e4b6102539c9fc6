// The criteria of COUNTIF and SUMIF.
#pragma once

#include "host/value.h"

namespace host {

/// Whether a cell meets a criterion: a value, or a text such as ">=5", "<>" or "a*".
bool Meets(const Value& cell, const Value& criterion, const Installation& installation);

}  // namespace host
