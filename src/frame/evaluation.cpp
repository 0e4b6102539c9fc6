/*
 * Counts the evaluations in progress, so that a function called meanwhile can tell it runs inside
 * one.
 */
#include "frame/evaluation.h"

namespace {

// A count, because evaluations can nest.
int evaluationDepth = 0;

}  // namespace

ExcelValue EvaluateText(const XLOPER& formula, int language) {
    ++evaluationDepth;
    ExcelValue value = Ask(xlfEvaluate | language, formula);
    --evaluationDepth;
    return value;
}

bool InEvaluatedText() { return evaluationDepth > 0; }
