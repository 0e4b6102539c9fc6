// What the C API offers beyond the functions of a sheet: conversion, registration, commands.
#include <cmath>

#include "host/arguments.h"
#include "host/builtins.h"
#include "host/evaluate.h"
#include "host/text.h"

namespace host {
namespace {

int TypeBit(const Value& value) {
    if (value.Is<double>()) return xltypeNum;
    if (value.Is<std::string>()) return xltypeStr;
    if (value.Is<bool>()) return xltypeBool;
    if (value.Is<Error>()) return xltypeErr;
    return value.Is<Missing>() ? xltypeMissing : xltypeNil;
}

/// Assumptions: an error value stays what it is, a blank converts to 0, "" or FALSE, and an omitted
/// argument makes an array of one omitted element.
Value Coerce(const Call& call) {
    if (!call.Has(1)) return call.excel.Dereference(call[0]);
    const int types = call.Integer(1);
    if (call[0].Is<Reference>() && (types & (xltypeRef | xltypeSRef)) != 0) {
        Reference reference = call.Range(0);
        reference.external = (types & xltypeSRef) == 0;
        return reference;
    }
    if ((types & xltypeMulti) != 0) return call.Table(0);

    Value scalar = call.Scalar(0);
    if ((types & TypeBit(scalar)) != 0 || scalar.Is<Error>()) return scalar;
    if ((types & xltypeNum) != 0) return call.Number(0);
    if ((types & xltypeStr) != 0) return call.Text(0);
    if ((types & xltypeBool) != 0) return call.Boolean(0);
    if ((types & xltypeInt) != 0 && std::abs(call.Number(0)) <= INT16_MAX) {
        return std::trunc(call.Number(0));
    }
    throw Error{xlerrValue};
}

bool IsTypeText(std::string_view text) {
    const std::size_t letters = std::min(text.find_first_not_of(typeLetters), text.size());
    return letters > 0 && letters <= maxExcelArguments &&
           text.find_first_not_of("#!", letters) == std::string_view::npos;
}

/// Assumption: without a type text, a name can no longer be called.
Value Register(const Call& call) {
    Addin& addin = call.excel.addin;
    if (call.Text(0) != addin.folder.ModulePath()) throw Breach("another module's name");
    void* const procedure = addin.Export(call.Text(1));
    if (procedure == nullptr) throw Breach("a procedure that is not exported: " + call.Text(1));
    if (call.Has(2) && !IsTypeText(call.Text(2))) throw Breach("a malformed type text");

    const std::string name = Upper(call.Text(3));
    addin.functions.erase(name);
    if (call.Has(2)) addin.functions[name] = {procedure, call.Text(2)};
    addin.registrations.emplace_back(call.arguments.begin(), call.arguments.end());
    return static_cast<double>(addin.registrations.size());
}

Value SetName(const Call& call) {
    const std::string name = Upper(call.Text(0));
    call.excel.hiddenNames.erase(name);
    if (call.Has(1)) call.excel.hiddenNames[name] = call[1];
    return true;
}

Value Caller(const Call& call) {
    const Formula* const formula = call.excel.Caller();
    if (formula == nullptr) throw Error{xlerrRef};
    return Reference{formula->sheet, {formula->range}};
}

Value Volatile(const Call& call) {
    call.excel.addin.CurrentCall()->isVolatile = call.Boolean(0, true);
    return true;
}

/// Assumptions: references are in A1 style, and a text that is no formula is #VALUE!.
Value EvaluateText(const Call& call) {
    try {
        const Syntax syntax = call.excel.SyntaxFor(false, call.english);
        return Evaluate(call.excel, Tokenize(call.Text(0), syntax));
    } catch (const SyntaxError&) {
        throw Error{xlerrValue};
    }
}

/// Assumption: only a sheet with cells has an identifier.
Value SheetId(const Call& call) {
    Sheet* const sheet = call.excel.FindSheet(call.Text(0));
    if (sheet == nullptr) throw Error{xlerrValue};
    if (sheet->kind != SheetKind::Worksheet && sheet->kind != SheetKind::Macro) {
        throw Error{xlerrValue};
    }
    return Reference{sheet, {}, true};
}

Value CallByName(const Call& call) {
    return call.excel.addin.Call(call.Text(0), call.arguments.subspan(1));
}

Value ModuleName(const Call& call) { return call.excel.addin.folder.ModulePath(); }

/// A command does nothing here but leave a line in the log.
template <XlFunction command>
Value Log(const Call& call) {
    const std::string name(FindBuiltin(command)->name);
    call.excel.commandLog.push_back(name + '(' + FormatConstant(call[0]) + ')');
    return true;
}

const Builtins builtins{
    {"xlCoerce", xlCoerce, 1, 2, Coerce, Access::Addins},
    {"xlGetName", xlGetName, 0, 0, ModuleName, Access::Addins},
    {"xlSheetId", xlSheetId, 1, 1, SheetId, Access::Addins},
    {"xlUDF", xlUDF, 1, 30, CallByName, Access::Addins},
    {"CALLER", xlfCaller, 0, 0, Caller, Access::Addins},
    {"EVALUATE", xlfEvaluate, 1, 1, EvaluateText, Access::Addins},
    {"VOLATILE", xlfVolatile, 0, 1, Volatile, Access::Addins},
    {"REGISTER", xlfRegister, 4, 30, Register, Access::Commands},
    {"SET.NAME", xlfSetName, 1, 2, SetName, Access::Commands},
    {"ECHO", xlcEcho, 1, 1, Log<xlcEcho>, Access::Commands},
    {"OPEN", xlcOpen, 1, 1, Log<xlcOpen>, Access::Commands},
    {"RUN", xlcRun, 1, 1, Log<xlcRun>, Access::Commands},
};

}  // namespace
}  // namespace host
