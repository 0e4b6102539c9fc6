// VARP.GROUPE, VAR.GROUPE, ECARTYPEP.GROUPE and ECARTYPE.GROUPE / VARP.GROUPED, VAR.GROUPED,
// STDEVP.GROUPED and STDEV.GROUPED: the spread of values given with their frequencies.
#include <cfloat>
#include <cmath>

#include "calc/calc.h"
#include "calc/finite.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

// Computes a variance as the sum of each squared deviation times its frequency, over a divisor
// that depends on the kind of data. The exported functions all end in VarGroupeCore, which takes
// one Statistic and one Data value to tell the four results apart. Excel's SUM and SUMPRODUCT give
// the total and the mean, then SumOfSquares walks the cells in pairs. A deviation is the square
// root of the variance, taken by Excel as the last step.
constexpr CountedLiteral frenchFrequenciesHelp = "Nombre d'occurences par valeur, ou distribution "
                                                 "de probabilité des valeurs (plage ou tableau). ";

// At namespace scope the array behind an initializer_list lives as long as the list, so the
// records below can go on referring to it.
constexpr std::initializer_list<CountedLiteral> frenchVarianceHelps{
    "Valeurs dont il faut calculer la variance (plage ou tableau)", frenchFrequenciesHelp};

constexpr std::initializer_list<CountedLiteral> frenchDeviationHelps{
    "Valeurs dont il faut calculer l'écart-type (plage ou tableau)", frenchFrequenciesHelp};

constexpr std::initializer_list<CountedLiteral> englishHelps{
    "Values (range or array)", "Frequencies of the values (range or array). "};

// In Excel's type text the first letter stands for the result and the others for the arguments, so
// it must change together with the signature of the exported functions.
constexpr RegistrationRecord populationVarianceRecord{
    .typeText = "PPP",
    .helpTopic = 35,
    .french = {"VarPGroupe_Fr", "VARP.GROUPE", "Valeurs,Distribution",
               "Calcule la variance d'une population en se basant sur la population entière "
               "(données groupées par classes)",
               frenchVarianceHelps},
    .english = {"VarPGroupe_Eng", "VARP.GROUPED", "Valeurs,Frequencies",
                "Calculates variance based on the entire population (grouped data)", englishHelps},
};

constexpr RegistrationRecord sampleVarianceRecord{
    .typeText = "PPP",
    .helpTopic = 36,
    .french = {"VarGroupe_Fr", "VAR.GROUPE", "Valeurs,Distribution",
               "Estime la variance d'une population en se basant sur un échantillon de cette "
               "population (données groupées par classes)",
               frenchVarianceHelps},
    .english = {"VarGroupe_Eng", "VAR.GROUPED", "Values,Frequencies",
                "Estimates variance based on a sample (grouped data)", englishHelps},
};

constexpr RegistrationRecord populationDeviationRecord{
    .typeText = "PPP",
    .helpTopic = 35,
    .french = {"EcartypePGroupe_Fr", "ECARTYPEP.GROUPE", "Valeurs,Distribution",
               "Calcule l'écart-type d'une population à partir de la population entière donnée en "
               "argument (données groupées par classes)",
               frenchDeviationHelps},
    .english = {"EcartypePGroupe_Eng", "STDEVP.GROUPED", "Values,Frequencies",
                "Calculates standard deviation based on the entire population (grouped data)",
                englishHelps},
};

constexpr RegistrationRecord sampleDeviationRecord{
    .typeText = "PPP",
    .helpTopic = 36,
    .french = {"EcartypeGroupe_Fr", "ECARTYPE.GROUPE", "Valeurs,Distribution",
               "Evalue l'écart-type d'une population en se basant sur un échantillon de cette "
               "population (données groupées par classes)",
               frenchDeviationHelps},
    .english = {"EcartypeGroupe_Eng", "STDEV.GROUPED", "Values,Frequencies",
                "Estimates a standard deviation based on a sample (grouped data)", englishHelps},
};

// Decides whether the variance is returned as it stands or goes through SQRT first.
enum class Statistic { Variance, Deviation };

// Decides the divisor: the total of the frequencies, or that total less 1.
enum class Data { Population, Sample };

// Reports an error cell as that error before its type is tested. It returns nothing: its whole
// effect is to fail on bad data.
void RequireNumbers(const XLOPER& argument) {
    for (const XLOPER& element : ViewAsArray(argument).elements) {
        FailIfError(element);
        Require(element, xltypeNum);
    }
}

/// Probabilities such as 0.33, 0.56 and 0.11 miss a total of 1 by a rounding error of each sum.
/// Dividing by what is left would give a huge variance.
double DivisorFor(Data data, double total, std::size_t count) {
    if (data == Data::Population) return total;
    // Frequencies 1 and 3 give 4 - 1 = 3. With three probabilities the tolerance is 3 * 2.2e-16,
    // about 6.7e-16, so a total of 1 + 2.2e-16 gives 0. A total clearly below 1, such as 0.5,
    // gives -0.5, which VarGroupeCore turns into #NUM!.
    return std::abs(total - 1) <= static_cast<double>(count) * DBL_EPSILON ? 0 : total - 1;
}

double SumOfSquares(std::span<const XLOPER> values, std::span<const XLOPER> frequencies,
                    double mean) {
    // The loop uses one index for both spans, so their sizes must agree before it starts.
    if (values.size() != frequencies.size()) Fail(xlerrValue);
    constexpr XLOPER two = MakeNumber(2);
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double frequency = NumberOf(frequencies[i]);
        // Checked cell by cell, since frequencies 3 and -1 have a total of 2 that looks valid.
        if (frequency < 0) Fail(xlerrNum);
        // The difference of two finite numbers can overflow, as 1e308 less -1e308 does. Finite
        // stops it before it is handed to Excel.
        const double deviation = Finite(NumberOf(values[i]) - mean);
        sum += CoerceToNumber(Ask(xlfPower, TempNumber(deviation), two)) * frequency;
    }
    return sum;
}

XLOPER* VarGroupeCore(const XLOPER& values, const XLOPER& frequencies, Statistic statistic,
                      Data data) {
    return Guarded([&] {
        const double total = CoerceToNumber(Ask(xlfSum, frequencies));
        const double divisor = DivisorFor(data, total, ViewAsArray(frequencies).elements.size());
        // Both zeros are caught before any division: the mean divides by the total, the variance
        // by the divisor. A sample with a total of 1 ends here, and its result is 0 rather than an
        // error.
        if (total == 0 || divisor == 0) {
            // SUM passes over what is no number, so such a total may come of bad data.
            RequireNumbers(values);
            RequireNumbers(frequencies);
            return ReturnNumber(0);
        }
        // For values 10 and 20 with frequencies 1 and 3, the mean is 70 / 4 = 17.5 and the squares
        // add up to 56.25 + 3 * 6.25 = 75. The variance is 75 / 4 = 18.75 for a population and 75
        // / 3 = 25 for a sample.
        const double mean = CoerceToNumber(Ask(xlfSumproduct, values, frequencies)) / total;
        const double squares =
            SumOfSquares(ViewAsArray(values).elements, ViewAsArray(frequencies).elements, mean);
        // A sample whose total is below 1 would give a variance below zero. Coming after
        // SumOfSquares, this test lets spans of unequal size fail with #VALUE! first.
        if (divisor < 0) Fail(xlerrNum);
        const XLOPER variance = MakeNumber(Finite(squares / divisor));
        if (statistic == Statistic::Variance) return ReturnValue(variance);
        // The variance cannot be negative here: SumOfSquares refuses negative frequencies, and the
        // divisor is above zero.
        return Return(Ask(xlfSqrt, variance));
    });
}

}  // namespace

XLL_EXPORT(XLOPER*) VarPGroupe_Fr(const XLOPER* values, const XLOPER* frequencies) {
    return VarGroupeCore(*values, *frequencies, Statistic::Variance, Data::Population);
}

XLL_EXPORT(XLOPER*) VarPGroupe_Eng(const XLOPER* values, const XLOPER* frequencies) {
    return VarPGroupe_Fr(values, frequencies);
}

XLL_EXPORT(XLOPER*) VarGroupe_Fr(const XLOPER* values, const XLOPER* frequencies) {
    return VarGroupeCore(*values, *frequencies, Statistic::Variance, Data::Sample);
}

XLL_EXPORT(XLOPER*) VarGroupe_Eng(const XLOPER* values, const XLOPER* frequencies) {
    return VarGroupe_Fr(values, frequencies);
}

XLL_EXPORT(XLOPER*) EcartypePGroupe_Fr(const XLOPER* values, const XLOPER* frequencies) {
    return VarGroupeCore(*values, *frequencies, Statistic::Deviation, Data::Population);
}

XLL_EXPORT(XLOPER*) EcartypePGroupe_Eng(const XLOPER* values, const XLOPER* frequencies) {
    return EcartypePGroupe_Fr(values, frequencies);
}

XLL_EXPORT(XLOPER*) EcartypeGroupe_Fr(const XLOPER* values, const XLOPER* frequencies) {
    return VarGroupeCore(*values, *frequencies, Statistic::Deviation, Data::Sample);
}

XLL_EXPORT(XLOPER*) EcartypeGroupe_Eng(const XLOPER* values, const XLOPER* frequencies) {
    return EcartypeGroupe_Fr(values, frequencies);
}

void RegisterVarGroupe() {
    // The records are constants at namespace scope, so these pointers stay valid after the call.
    TwinRegistration({&populationVarianceRecord, &sampleVarianceRecord, &populationDeviationRecord,
                      &sampleDeviationRecord});
}
