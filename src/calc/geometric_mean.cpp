// MOYENNE.GEO.EXT / GEOMEAN.EXT: a geometric mean whose product cannot overflow.
#include <cmath>

#include "calc/calc.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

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

/// One of the 29 arguments: a value, an array, or omitted.
using Term = const XLOPER*;

/// Through the mean of the logarithms, in 80 bits.
double GeometricMean(std::initializer_list<Term> terms) {
    long double logarithms = 0;
    std::size_t count = 0;
    for (const Term term : terms) {
        for (const XLOPER& element : ViewAsArray(*term).elements) {
            FailIfError(element);
            if (!IsNumber(element)) continue;
            const long double number = NumberOf(element);
            if (number <= 0) Fail(xlerrNum);
            logarithms += std::log(number);
            ++count;
        }
    }
    if (count == 0) Fail(xlerrNum);
    return static_cast<double>(std::exp(logarithms / count));
}

}  // namespace

XLL_EXPORT(XLOPER*)
MoyenneGeoExt(Term n1, Term n2, Term n3, Term n4, Term n5, Term n6, Term n7, Term n8, Term n9,
              Term n10, Term n11, Term n12, Term n13, Term n14, Term n15, Term n16, Term n17,
              Term n18, Term n19, Term n20, Term n21, Term n22, Term n23, Term n24, Term n25,
              Term n26, Term n27, Term n28, Term n29) {
    return Guarded([&] {
        return ReturnNumber(GeometricMean({n1,  n2,  n3,  n4,  n5,  n6,  n7,  n8,  n9,  n10,
                                           n11, n12, n13, n14, n15, n16, n17, n18, n19, n20,
                                           n21, n22, n23, n24, n25, n26, n27, n28, n29}));
    });
}

XLL_EXPORT(XLOPER*)
MoyenneGeoExt_Eng(Term n1, Term n2, Term n3, Term n4, Term n5, Term n6, Term n7, Term n8, Term n9,
                  Term n10, Term n11, Term n12, Term n13, Term n14, Term n15, Term n16, Term n17,
                  Term n18, Term n19, Term n20, Term n21, Term n22, Term n23, Term n24, Term n25,
                  Term n26, Term n27, Term n28, Term n29) {
    return MoyenneGeoExt(n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n12, n13, n14, n15, n16, n17,
                         n18, n19, n20, n21, n22, n23, n24, n25, n26, n27, n28, n29);
}

void RegisterMoyenneGeoExt() { TwinRegistration(record); }
