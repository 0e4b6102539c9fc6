// For the procedures that take as many arguments as Excel can pass. A stdcall procedure has to
// declare every one of them, so no variadic form will do.
#pragma once

#include "platform/xlcall.h"

using Argument = const XLOPER*;

#define PARAMETERS_28                                                                          \
    Argument a1, Argument a2, Argument a3, Argument a4, Argument a5, Argument a6, Argument a7, \
        Argument a8, Argument a9, Argument a10, Argument a11, Argument a12, Argument a13,      \
        Argument a14, Argument a15, Argument a16, Argument a17, Argument a18, Argument a19,    \
        Argument a20, Argument a21, Argument a22, Argument a23, Argument a24, Argument a25,    \
        Argument a26, Argument a27, Argument a28
#define ARGUMENTS_28                                                                           \
    a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, \
        a21, a22, a23, a24, a25, a26, a27, a28

#define PARAMETERS_29 PARAMETERS_28, Argument a29
#define ARGUMENTS_29 ARGUMENTS_28, a29
