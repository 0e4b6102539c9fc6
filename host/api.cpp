/*
 * Answers the calls that an add-in makes of Excel while one of its procedures runs. Serve receives
 * them and guards the floating-point state, TryCall turns whatever goes wrong into a return code,
 * and Answer admits the call, decodes its records, runs the built-in function and lends out the
 * result. What is allowed depends on the innermost call in progress, which also remembers when a
 * needed cell was not calculated. Requests to free memory skip the admission.
 */
#include "host/api.h"

#include <cstdio>
#include <cstdlib>

#include "host/builtins.h"
#include "host/scope_exit.h"
#include "host/xlcall32/xlcall32.h"

namespace host {
namespace {

/// Calls of the add-in inside one another, before Excel runs out of stack.
constexpr std::size_t maxCallDepth = 32;

// Shared by the whole process, because a call from the add-in does not say which Excel it is meant
// for.
Excel* running = nullptr;

/// Ends a call with a return code other than success.
struct Refusal {
    int returnCode;
};

[[noreturn]] void RefuseBreach(Addin& addin, const std::string& breach, int returnCode) {
    addin.Report(breach);
    throw Refusal{returnCode};
}

// Relies on Access being declared from the most to the least widely allowed, since it compares by
// order.
bool Allows(Rights rights, Access access) {
    switch (rights) {
        case Rights::FreeOnly: return false;
        case Rights::Worksheet: return access <= Access::Addins;
        case Rights::MacroSheet: return access <= Access::MacroSheet;
        default: return true;
    }
}

// Tests for breaches come first, so a wrong call is reported even when the answer would have been
// "not calculated" or a full stack.
const Builtin& Admit(Addin& addin, const AddinCall& call, int function, std::size_t count) {
    const Builtin* const builtin = FindBuiltin(function);
    if (builtin == nullptr) {
        RefuseBreach(addin, "called unknown function " + std::to_string(function), xlretInvXlfn);
    }
    const std::string name(builtin->name);
    if (!Allows(call.rights, builtin->access)) {
        RefuseBreach(addin, "called " + name + " without the right to", xlretInvXlfn);
    }
    if (!builtin->Takes(count)) {
        RefuseBreach(addin, "called " + name + " with a wrong count", xlretInvCount);
    }
    // After one "not calculated", the function's further calls get the same answer, since its
    // result will be thrown away. It can still free memory.
    if (call.waitingFor) throw Refusal{xlretUncalced};
    // The add-in's calls may nest 32 deep; calls of Excel from the 33rd level are refused.
    if (addin.CallDepth() > maxCallDepth) throw Refusal{xlretStackOvfl};
    // Counted before the interceptor is asked, so a call that it turns down is included.
    ++addin.callCounts[function];
    const int returnCode = addin.interceptor ? addin.interceptor(function) : xlretSuccess;
    if (returnCode != xlretSuccess) throw Refusal{returnCode};
    return *builtin;
}

/// Excel keeps no 16-bit integers, but xlCoerce makes one for who takes no other number.
bool AnswersInteger(int function, const Call& call, const Value& answer) {
    // The second argument is a mask of accepted types. Integer with text gives an integer, but
    // integer with number keeps the double.
    return function == xlCoerce && answer.Is<double>() &&
           (call.Integer(1) & (xltypeInt | xltypeNum)) == xltypeInt;
}

void Answer(Excel& excel, int function, XLOPER* result, std::span<const XLOPER* const> records) {
    Addin& addin = excel.addin;
    const AddinCall& caller = *addin.CurrentCall();
    // The flag for international text is taken off to find the function and passed on separately
    // below.
    const Builtin& builtin = Admit(addin, caller, function & ~xlIntl, records.size());
    std::vector<Value> arguments;
    for (const XLOPER* record : records) arguments.push_back(Decode(*record, excel));

    const Call call{excel, arguments, (function & xlIntl) != 0};
    const Value answer = OrError([&] { return builtin.run(call); });
    // The function has run for its effects, but without a place for the answer nothing is lent
    // that would have to be freed.
    if (result == nullptr) return;
    if (AnswersInteger(function, call, answer)) {
        *result = {{.w = static_cast<std::int16_t>(answer.As<double>())}, xltypeInt};
    } else {
        // Names the loan by caller and function, so that a leak found at shutdown can be traced.
        const std::string description =
            caller.name + ": the answer of " + std::string(builtin.name);
        *result = addin.loans.Lend(answer, excel.CurrentSheet(), description);
    }
}

int TryCall(Excel& excel, int function, XLOPER* result, std::span<const XLOPER* const> records) {
    Addin& addin = excel.addin;
    // The add-in's code lies between here and the host, and exceptions must not pass through it.
    // Each one therefore ends as a return code.
    try {
        if (function != xlFree) {
            Answer(excel, function, result, records);
            return xlretSuccess;
        }
        // Bypasses Admit, so freeing works inside xlAutoFree and after "not calculated", and is
        // neither counted nor intercepted.
        for (const XLOPER* record : records) addin.loans.TakeBack(const_cast<XLOPER&>(*record));
        return xlretSuccess;
    } catch (const Refusal& refusal) {
        return refusal.returnCode;
    } catch (const Uncalculated& uncalculated) {
        // Left on the call for Addin::Invoke, which throws Uncalculated again once the procedure
        // has returned.
        addin.CurrentCall()->waitingFor = uncalculated.formula;
        return xlretUncalced;
    } catch (const Error&) {
        return xlretFailed;  // The answer does not fit a record.
    } catch (const Breach& breach) {
        addin.Report(std::string("gave Excel ") + breach.what());
        return xlretInvXloper;
    } catch (const std::exception& problem) {
        addin.Report(std::string("the host could not answer: ") + problem.what());
        return xlretFailed;
    }
}

int Serve(int function, XLOPER* result, int count, const XLOPER* const* records) {
    // Answering needs the current call for its rights and its name, so there is no way to go on
    // without one.
    if (running == nullptr || running->addin.CurrentCall() == nullptr) {
        std::fputs("the add-in called Excel while Excel was not calling it\n", stderr);
        std::abort();
    }
    // The host computes under its own control word and then restores the add-in's, so the check
    // after the procedure sees what the add-in itself has set.
    const std::uint16_t addinsWord = os::ExchangeControlWord(os::hostControlWord);
    const ScopeExit answered([&] { os::ExchangeControlWord(addinsWord); });
    int returnCode = xlretInvCount;
    if (count >= 0 && static_cast<std::size_t>(count) <= maxExcelArguments) {
        returnCode =
            TryCall(*running, function, result, {records, static_cast<std::size_t>(count)});
    } else {
        running->addin.Report("passed more arguments than Excel takes");
    }
    // An add-in that ignores the return code still finds a valid record, with nothing in it to
    // free.
    if (returnCode != xlretSuccess && result != nullptr) *result = {{.err = xlerrValue}, xltypeErr};
    return returnCode;
}

}  // namespace

void ServeCallsWith(Excel* excel) {
    running = excel;
    ConnectExcel(Serve);
}

}  // namespace host
