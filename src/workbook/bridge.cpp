// EXCEL4: macro-sheet information for the 3D functions.
#include "workbook/bridge.h"

#include "frame/registration.h"
#include "frame/result.h"
#include "workbook/queries.h"

namespace {

constexpr CountedLiteral bridgeName = "EXCEL4";

// Holds the result of EXCEL4 apart from the default place that Return uses elsewhere, as EXCEL4
// runs while the function that called AskBridge is still at work.
XLOPER Excel4Answer;

ExcelValue Answer(BridgeRequest request, const XLOPER& subject) {
    switch (request) {
        case BridgeRequest::Formula:
            return FormulaInA1(subject, FormulaLanguage::Local, References::Relative);
        case BridgeRequest::WorkbookName: return Ask(CellInfo::WorkbookName, subject);
        case BridgeRequest::SheetNames: return Ask(WorkbookInfo::SheetNames, subject);
        case BridgeRequest::SheetKind: return Ask(DocumentInfo::SheetKind, subject);
        default: Fail(xlerrValue);
    }
}

}  // namespace

XLL_EXPORT(XLOPER*) EXCEL4(const XLOPER* subject, std::int32_t code) {
    return Guarded([&] {
        // With an R argument and "#" Excel would treat the function as volatile unless told
        // otherwise.
        SetVolatile(false);
        return Return(Answer(static_cast<BridgeRequest>(code), *subject), Excel4Answer);
    });
}

ExcelValue AskBridge(BridgeRequest request, const XLOPER& subject) {
    // xlUDF takes the function's name first, then the arguments in the order of EXCEL4's
    // parameters.
    return Ask(xlUDF, TempString(bridgeName), subject,
               TempInteger(static_cast<std::int16_t>(request)));
}

void RegisterBridge() { HiddenRegistration(bridgeName, "PRJ#", bridgeName); }
