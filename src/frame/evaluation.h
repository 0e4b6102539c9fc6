// Evaluating a formula given as a text, which may call the add-in again.
#pragma once

#include "frame/excel.h"

/// Has Excel evaluate a formula given as a text: in its own language, or in English with xlIntl.
[[nodiscard]] ExcelValue EvaluateText(const XLOPER& formula, int language = 0);

/// The current call comes from a text being evaluated, not from the calling cell's own formula.
bool InEvaluatedText();
