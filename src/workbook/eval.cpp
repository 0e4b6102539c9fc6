// EVAL: the value of a formula given as a text.
#include "frame/evaluation.h"
#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/workbook.h"

namespace {

// The R at the front allows a reference as the result, and "!" makes the function volatile, since
// Excel cannot see which cells the text refers to.
constexpr RegistrationRecord record{
    .typeText = "RP!",
    .helpTopic = 23,
    .french = {"Eval",
               "EVAL",
               "Expression",
               "Evalue une expression donnée sous forme de texte",
               {"Expression à évaluer. "}},
    .english = {"Eval", "EVAL", "Expression", "Evaluates an expression", {"Expression. "}},
};

}  // namespace

XLL_EXPORT(XLOPER*) Eval(const XLOPER* expression) {
    return Guarded([&] {
        ExcelValue value = EvaluateText(*expression);
        // An expression that hits cells still to be calculated has no value to return yet, so the
        // marker goes back instead.
        return value.Uncalculated() ? notCalculatedYet : Return(std::move(value));
    });
}

void RegisterEval() { SwitchedRegistration(record); }
