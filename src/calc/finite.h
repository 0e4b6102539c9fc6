// Overflow in the add-in's own arithmetic.
#pragma once

#include <cmath>

#include "frame/failure.h"

/// Excel has no infinity and no NaN: they fail with #NUM!.
inline double Finite(double number) {
    if (!std::isfinite(number)) Fail(xlerrNum);
    return number;
}
