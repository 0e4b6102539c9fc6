// An add-in that breaks each rule of the C API once, to show that the host notices. A few sound
// functions show what the host passes and answers.
#include <cstring>

#include "platform/xlcall.h"

namespace {

// Exports small functions that each make one kind of call or return one kind of value, so that a
// host can be tested against them. Those that return an XLOPER go through Marked, which keeps the
// value in this one static, because the pointer must outlive the call. The next such call
// overwrites it.
XLOPER result;

// Takes a counted string, whose first byte is its length: "\1a" is the single letter a. Only the
// pointer is kept.
XLOPER Text(const char* counted) { return {{.str = counted}, xltypeStr}; }

XLOPER Integer(std::int16_t integer) { return {{.w = integer}, xltypeInt}; }

XLOPER* Marked(XLOPER value, std::uint16_t bits) {
    result = value;
    result.xltype |= bits;
    return &result;
}

// The name comes in memory of Excel's, which the caller has to give back with xlFree or
// xlbitXLFree.
XLOPER ModuleName() {
    XLOPER name;
    Excel4(xlGetName, &name, 0);
    return name;
}

}  // namespace

XLL_EXPORT(int) xlAutoOpen() { return 1; }
XLL_EXPORT(int) xlAutoClose() { return 1; }
XLL_EXPORT(int) xlAutoRemove() { return 1; }
// Excel calls this for a result marked xlbitDLLFree, and may not be called back from here;
// CallWhileFreeing leads to it.
XLL_EXPORT(void) xlAutoFree(XLOPER*) { Excel4(xlfCaller, nullptr, 0); }

XLL_EXPORT(int) Leak() { return ModuleName().xltype; }

XLL_EXPORT(int) FreeArgument(XLOPER* argument) { return Excel4(xlFree, nullptr, 1, argument); }

XLL_EXPORT(int) FreeCopyToo() {
    XLOPER name = ModuleName();
    // Copies the pointer and not the text, so the copy still points to the text after the first
    // xlFree has released it.
    XLOPER copy = name;
    Excel4(xlFree, nullptr, 2, &name, &name);
    return Excel4(xlFree, nullptr, 1, &copy);
}

XLL_EXPORT(XLOPER*) OwnTextForExcel() { return Marked(Text("\1a"), xlbitXLFree); }

XLL_EXPORT(XLOPER*) ExcelTextForAddin() { return Marked(ModuleName(), xlbitDLLFree); }

XLL_EXPORT(XLOPER*) CallWhileFreeing() { return Marked(Text("\1a"), xlbitDLLFree); }

XLL_EXPORT(int) WriteArgument(char* text) { return ++text[0]; }

// A boolean has to be 0 or 1.
XLL_EXPORT(XLOPER*) Malformed() { return Marked({{.boolean = 0xFFFF}, xltypeBool}, 0); }

#ifdef _WIN32
/// Returns the x87 control word that it was called with.
XLL_EXPORT(int) SetControlWord(std::uint16_t word) {
    // The former word is stored before the new one is loaded, and the new one stays in force on
    // return.
    std::uint16_t former = 0;
    asm volatile("fnstcw %0; fldcw %1" : "=m"(former) : "m"(word));
    return former;
}
#endif

XLL_EXPORT(int) AskWorkspace() {
    const XLOPER item = Integer(2);
    return Excel4(xlfGetWorkspace, nullptr, 1, &item);
}

XLL_EXPORT(int) GiveCommand() {
    const XLOPER macro = Text("\1m");
    return Excel4(xlcRun, nullptr, 1, &macro);
}

XLL_EXPORT(double)
Total(std::int16_t a, double b, const char* c, std::uint16_t h, std::int16_t i, std::int32_t j,
      const FP* k) {
    // With 1, 2, "abc", 4, 5, 6 and an array of 2 rows that starts with 1.5, this gives
    // 1+2+3+4+5+6+3 = 24.
    return a + b + static_cast<double>(std::strlen(c)) + h + i + j + k->rows * k->array[0];
}

XLL_EXPORT(int) TypeOf(const XLOPER* argument) { return argument->xltype; }

XLL_EXPORT(XLOPER*) ValueOf(const XLOPER* reference) {
    // An uncalculated cell leaves no value to return; Excel calls the function again once the cell
    // is calculated.
    if (Excel4(xlCoerce, &result, 1, reference) == xlretUncalced) return nullptr;
    return Marked(result, xlbitXLFree);
}

XLL_EXPORT(XLOPER*)
Convert(const XLOPER* formula, const XLOPER* fromA1, const XLOPER* toA1, const XLOPER* type,
        const XLOPER* origin) {
    Excel4(xlfFormulaConvert, &result, 5, formula, fromA1, toA1, type, origin);
    return Marked(result, xlbitXLFree);
}
