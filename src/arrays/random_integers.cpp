// ALEAS / MRAND: random integers without repetition, one for each calling cell.
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "arrays/common.h"
#include "frame/registration.h"
#include "frame/result.h"

namespace {

constexpr RegistrationRecord record{
    .typeText = "PJJJA#",
    .helpTopic = 10,
    .french =
        {"Aleas",
         "ALEAS",
         "Nombre de valeurs,Base,Etendue,Valeurs fixes",
         "Renvoie une série d'entiers à partir de 0 ou 1 arrangés aléatoirement sans répétition",
         {"Nombre de valeurs à renvoyer (facultatif) - maximum 65535",
          "Entier aléatoire minimal (0 ou 1, facultatif)",
          "Nombre de valeurs parmi lesquelles sont choisis les entiers aléatoires (facultatif) - "
          "maximum 65535 ",
          "Si VRAI, renvoie des valeurs fixes (inchangées à chaque recalcul) - par défaut : "
          "FAUX. "}},
    .english = {"Aleas_Eng",
                "MRAND",
                "Size,Base,Scope,Static",
                "Returns a series of random integers without repetitions",
                {"Number of random values to return (optional) -max. 65535",
                 "Lowest random number (0 or 1, optional)",
                 "Number of possible random values (optional) -max. 65535",
                 "If TRUE, returns a static array (not volatile) default : FALSE. "}},
};

/// Draws of 31 bits: the 15 of Windows' rand() would not reach the upper half of a large scope.
std::independent_bits_engine<std::mt19937, 31, std::uint32_t> generator;

/// `size` different integers below `scope`: the first steps of a Fisher-Yates shuffle.
std::vector<std::uint16_t> Draw(std::size_t size, std::size_t scope) {
    // The pool holds 0 to scope - 1, which fits 16 bits because CountOf has limited the scope.
    std::vector<std::uint16_t> pool(scope);
    std::iota(pool.begin(), pool.end(), std::uint16_t{0});
    // Step i picks among the scope - i places not yet drawn, so no number comes twice: with a
    // scope of 5, the first pick has five choices and the second four. `size` must not exceed
    // `scope`, or the remainder would be taken by zero.
    for (std::size_t i = 0; i < size; ++i) std::swap(pool[i], pool[i + generator() % (scope - i)]);
    pool.resize(size);
    return pool;
}

std::size_t CountOf(double number) {
    // Written as a negation so that NaN fails too. A negative size from a macro also ends here, as
    // #NUM!.
    if (!(number >= 0 && number <= maxArrayExtent)) Fail(xlerrNum);
    return static_cast<std::size_t>(number);
}

// A size or scope of 0 counts as not given. In cells the calling range sets the shape of the
// result, and a given size only has to agree with it.
XLOPER* ReturnDraw(std::int32_t size, std::int32_t base, std::int32_t scope, bool isStatic) {
    const ExcelValue caller = AskCaller();
    // Without a calling range, size or scope, nothing tells how many numbers to draw.
    if (!IsCallingRange(caller) && size == 0 && scope == 0) Fail(xlerrNA);

    // A macro gets one row, of the whole scope unless it asks for less.
    double rows = 1;
    double columns = size != 0 ? size : scope;
    if (!IsError(caller)) {
        rows = NumberOf(Ask(xlfRows, caller));
        columns = NumberOf(Ask(xlfColumns, caller));
        SetVolatile(!isStatic);
    }

    // Multiplied as doubles, so a huge calling range cannot overflow before CountOf checks it.
    const std::size_t total = CountOf(rows * columns);
    // Without a scope there are as many choices as cells, which makes the result a permutation:
    // four cells with base 1 get 1 to 4 in random order.
    const std::size_t choices = scope != 0 ? CountOf(scope) : total;
    // A size of 10 in a range of 3 by 3 cells is #NUM!, not a shortened series.
    if (size != 0 && CountOf(size) != total) Fail(xlerrNum);
    // Fewer choices than cells would force a repetition, and Draw relies on this check.
    if (choices < total || (base != 0 && base != 1)) Fail(xlerrNum);

    ResultArray result(CountOf(rows), CountOf(columns));
    // Draw counts from 0, and the base shifts its numbers to start at 0 or 1.
    std::ranges::transform(Draw(total, choices), result.Cells().begin(),
                           [&](std::uint16_t drawn) { return MakeNumber(base + drawn); });
    return result.Return();
}

}  // namespace

XLL_EXPORT(XLOPER*)
Aleas(std::int32_t size, std::int32_t base, std::int32_t scope, std::int16_t isStatic) {
    return Guarded([&] { return ReturnDraw(size, base, scope, isStatic != 0); });
}

XLL_EXPORT(XLOPER*)
Aleas_Eng(std::int32_t size, std::int32_t base, std::int32_t scope, std::int16_t isStatic) {
    return Aleas(size, base, scope, isStatic);
}

void RegisterAleas() { TwinRegistration(record); }

void SeedAleas() {
    using namespace std::chrono;
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits, the ones that change fastest, so starts shortly after each
    // other get different seeds.
    generator.seed(static_cast<std::uint32_t>(now.count()));
}
