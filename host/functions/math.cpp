// Excel's functions of one or two numbers.
#include <cmath>

#include "host/builtins.h"
#include "host/functions/decimal.h"

namespace host {
namespace {

Value Round(const Call& call) { return Finite(RoundDecimal(call.Number(0), call.Integer(1))); }

// Rounds down, not toward zero: -2.5 gives -3.
Value Int(const Call& call) { return std::floor(call.Number(0)); }

Value Power(const Call& call) {
    const double base = call.Number(0);
    const double exponent = call.Number(1);
    // std::pow would give 1 for 0 to the power 0 and infinity for a negative exponent, so a zero
    // base is settled first, as #NUM! or #DIV/0!.
    if (base == 0 && exponent <= 0) throw Error{exponent == 0 ? xlerrNum : xlerrDiv0};
    return Finite(std::pow(base, exponent));
}

// A negative number makes std::sqrt return NaN, which is left to Finite.
Value Sqrt(const Call& call) { return Finite(std::sqrt(call.Number(0))); }

Value Log10(const Call& call) { return Finite(std::log10(call.Number(0))); }

const Builtins builtins{
    {"ROUND", xlfRound, 2, 2, Round}, {"INT", xlfInt, 1, 1, Int},
    {"POWER", xlfPower, 2, 2, Power}, {"SQRT", xlfSqrt, 1, 1, Sqrt},
    {"LOG10", xlfLog10, 1, 1, Log10},
};

}  // namespace
}  // namespace host
