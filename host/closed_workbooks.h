// The formulas through which another instance of Excel reads closed workbooks.
#pragma once

#include "host/formula.h"

namespace host {

class Excel;

/// The value, which may be a reference, of one external reference or name, or of ROWS or COLUMNS
/// of one. Nothing for any other formula.
std::optional<Value> EvaluateExternal(Excel& excel, const Tokens& tokens);

}  // namespace host
