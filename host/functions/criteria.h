// The criteria of COUNTIF and SUMIF.
#pragma once

#include "host/value.h"

namespace host {

/// "*" is any run of characters and "?" any one; "~" makes the next one plain.
bool MatchesWildcards(std::string_view text, std::string_view pattern);

/// Whether a cell meets a criterion: a value, or a text such as ">=5", "<>" or "a*".
bool Meets(const Value& cell, const Value& criterion, const Installation& installation);

}  // namespace host
