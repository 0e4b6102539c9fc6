// MOYENNE.GEO.EXT / GEOMEAN.EXT: a geometric mean whose product cannot overflow.
#include <cmath>

#include "calc/calc.h"
#include "frame/argument_list.h"
#include "frame/registration.h"
#include "frame/result.h"
#include "platform/system.h"

namespace {

// Adds the natural logarithms of the numbers found in up to 29 arguments, divides by their count
// and takes the exponential, so no product is formed. MoyenneGeoExt_Eng calls MoyenneGeoExt, which
// runs the sum under extended precision inside Guarded.
constexpr RegistrationRecord record{
    .typeText = "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
    .helpTopic = 11,
    .french = {"MoyenneGeoExt",
               "MOYENNE.GEO.EXT",
               "Nombre 1,Nombre 2,...",
               "Equivalent de la fonction MOYENNE.GEOMETRIQUE supportant des calculs de grande "
               "capacité (80 bits)",
               {"nombre1;nombre2;... représentent les 1 à 29 arguments dont vous recherchez la "
                "moyenne géométrique. "}},
    .english = {"MoyenneGeoExt_Eng",
                "GEOMEAN.EXT",
                "Number 1,Number 2,...",
                "Equivalent of the GEOMEAN function (geometric mean) supporting calculations of "
                "higher capacity.",
                {"Arguments of the geometric mean. "}},
};

/// Through the mean of the logarithms, in 80 bits.
double GeometricMean(std::initializer_list<Argument> arguments) {
    long double logarithms = 0;
    std::size_t count = 0;
    for (const Argument argument : arguments) {
        for (const XLOPER& element : ViewAsArray(*argument).elements) {
            // Errors come before the number test, which would otherwise skip them like any other
            // non-number.
            FailIfError(element);
            if (!IsNumber(element)) continue;
            const long double number = NumberOf(element);
            // Zero and negative numbers have no finite real logarithm, so one of them fails the
            // whole call.
            if (number <= 0) Fail(xlerrNum);
            logarithms += std::log(number);
            ++count;
        }
    }
    // Without this, no numbers at all would mean dividing 0 by 0.
    if (count == 0) Fail(xlerrNum);
    // For 2 and 8 the logarithms add up to about 2.773; half of that is 1.386, whose exponential
    // is 4.
    return static_cast<double>(std::exp(logarithms / count));
}

}  // namespace

XLL_EXPORT(XLOPER*)
MoyenneGeoExt(PARAMETERS_29) {
    const auto mean = [&] { return GeometricMean({ARGUMENTS_29}); };
    return Guarded([&] { return ReturnNumber(platform::WithExtendedPrecision(mean)); });
}

XLL_EXPORT(XLOPER*)
MoyenneGeoExt_Eng(PARAMETERS_29) { return MoyenneGeoExt(ARGUMENTS_29); }

void RegisterMoyenneGeoExt() { TwinRegistration(record); }
