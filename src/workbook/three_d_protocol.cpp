#include "workbook/three_d_protocol.h"

#include "frame/evaluation.h"
#include "frame/result.h"
#include "workbook/bridge.h"
#include "workbook/workbook.h"

namespace {

/// A call that can't learn its formula is not counted, which would put the formula's other calls
/// out of step. So a passing refusal gets a second try; a lasting one fails those calls alike.
constexpr int triesForCaller = 2;

}  // namespace

ThreeDProtocol Nbsi3DProtocol;
ThreeDProtocol Tab3DProtocol;

XLOPER* ThreeDProtocol::Dispatch(Name name, const CallSyntax& syntax,
                                 std::optional<XlErrorCode> argumentError, const ServeStep& serve) {
    // Such a call is not in the cell's formula, and must take none of its references.
    if (InEvaluatedText()) Fail(xlerrValue);
    try {
        const ExcelValue caller = FollowCaller();
        Service& service = services_.at(static_cast<std::size_t>(name));
        if (service.IsIdle()) {
            service = {ScanFormula(caller, origin_.formula, syntax, argumentError)};
        }
        return service.Serve(serve);
    } catch (const NotCalculated&) {
        return notCalculatedYet;
    }
}

ExcelValue ThreeDProtocol::FollowCaller() {
    for (int tries = 0; tries < triesForCaller; ++tries) {
        try {
            ExcelValue caller = Calculated(Ask(xlfCaller));
            if (!IsReference(caller)) break;
            const ExcelValue cells = Calculated(Coerce(caller, xltypeRef));
            const ExcelValue formula = Calculated(AskBridge(BridgeRequest::Formula, caller));
            const Origin origin{SheetIdOf(cells), AreasOf(cells).front(),
                                CountedString(TextOf(formula)), RestartCount()};
            if (origin != origin_) Reset();
            origin_ = origin;
            return caller;
        } catch (const Failure&) {
            continue;
        }
    }
    Reset();
    Fail(xlerrValue);
}

Range3D ThreeDProtocol::Service::TakeNext() {
    const std::optional<XlErrorCode> error = occurrences.pendingError;
    Range3D range = error ? Range3D{} : std::move(occurrences.ranges.at(index));
    if (++index >= occurrences.count) *this = {};
    if (error) Fail(*error);
    return range;
}

XLOPER* ThreeDProtocol::Service::Serve(const ServeStep& serve) {
    // Taken out first, so that the state is already the next call's whatever the step runs into.
    const Range3D range = TakeNext();
    try {
        return serve(range);
    } catch (const NotCalculated&) {
        throw;
    } catch (...) {
        if (!IsIdle()) occurrences.pendingError = xlerrValue;
        Fail(xlerrValue);
    }
}

void Reset3DProtocols() {
    Nbsi3DProtocol.Reset();
    Tab3DProtocol.Reset();
}
