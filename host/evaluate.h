// The meaning of a formula's tokens.
#pragma once

#include "host/formula.h"

namespace host {

class Excel;

/// Throws SyntaxError unless the tokens make one expression, with or without a leading "=".
void CheckSyntax(const Tokens& tokens);

/// The result may be a reference. Operators work on arrays cell by cell, as in an array formula.
Value Evaluate(Excel& excel, const Tokens& tokens);

}  // namespace host
