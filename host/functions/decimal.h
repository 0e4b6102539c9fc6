// Rounding as Excel does it, on the decimal digits that it shows.
#pragma once

namespace host {

/// Rounds the number's first 15 significant digits, halves away from zero: 2.675 gives 2.68,
/// although the nearest double lies below it.
double RoundDecimal(double number, int decimals);

}  // namespace host
