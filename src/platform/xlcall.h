// Our own declaration of the Excel C API, as far as the add-in uses it.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#define XL_STDCALL __stdcall
#define XL_VISIBLE __declspec(dllexport)
#else
#define XL_STDCALL
#define XL_VISIBLE __attribute__((visibility("default")))
#endif

/// Introduces a procedure that Excel finds by its name.
#define XLL_EXPORT(type) extern "C" XL_VISIBLE type XL_STDCALL

/// A rectangle of cells, counted from 0.
struct XLREF {
    std::uint16_t rwFirst;
    std::uint16_t rwLast;
    std::uint8_t colFirst;
    std::uint8_t colLast;

    bool operator==(const XLREF&) const = default;
};

/// A list of `count` rectangles.
struct XLMREF {
    std::uint16_t count;
    XLREF reftbl[1];
};

/// An array of `rows` x `columns` doubles, row by row: the argument type K.
struct FP {
    std::uint16_t rows;
    std::uint16_t columns;
    double array[1];
};

/// Any value that Excel and an add-in exchange. `xltype` says which member of `val` holds it.
struct XLOPER {
    union {
        double num;
        const char* str;  ///< A length byte, then the characters; no terminator.
        std::uint16_t boolean;
        std::uint16_t err;
        std::int16_t w;
        struct {
            std::uint16_t count;
            XLREF ref;
        } sref;
        struct {
            XLMREF* lpmref;
            std::uint32_t idSheet;
        } mref;
        struct {
            XLOPER* lparray;
            std::uint16_t rows;
            std::uint16_t columns;
        } array;
    } val;
    std::uint16_t xltype;
};

static_assert(sizeof(XLREF) == 6 && offsetof(XLREF, colFirst) == 4);
static_assert(sizeof(XLMREF) == 8 && offsetof(XLMREF, reftbl) == 2);
static_assert(sizeof(FP) == 16 && offsetof(FP, array) == 8);
#ifdef _WIN32
static_assert(sizeof(XLOPER) == 16 && offsetof(XLOPER, xltype) == 8);
#endif

enum XlType : std::uint16_t {
    xltypeNum = 0x0001,
    xltypeStr = 0x0002,
    xltypeBool = 0x0004,
    xltypeRef = 0x0008,  ///< Rectangles on a given sheet.
    xltypeErr = 0x0010,
    xltypeMulti = 0x0040,
    xltypeMissing = 0x0080,  ///< An omitted argument.
    xltypeNil = 0x0100,      ///< An empty cell.
    xltypeSRef = 0x0400,     ///< One rectangle on the sheet being calculated.
    xltypeInt = 0x0800,
};

/// Added to the type of a result: Excel releases its memory after copying it.
constexpr std::uint16_t xlbitXLFree = 0x1000;
/// Added to the type of a result: Excel hands it to xlAutoFree after copying it.
constexpr std::uint16_t xlbitDLLFree = 0x4000;

enum XlErrorCode : std::uint16_t {
    xlerrNull = 0,
    xlerrDiv0 = 7,
    xlerrValue = 15,
    xlerrRef = 23,
    xlerrName = 29,
    xlerrNum = 36,
    xlerrNA = 42,
};

enum XlReturnCode : int {
    xlretSuccess = 0,
    xlretInvXlfn = 2,
    xlretInvCount = 4,
    xlretInvXloper = 8,
    xlretStackOvfl = 16,
    xlretFailed = 32,
    xlretUncalced = 64,
};

enum XlFunction : int {
    // Worksheet functions.
    xlfSum = 4,
    xlfMin = 6,
    xlfMax = 7,
    xlfRow = 8,
    xlfColumn = 9,
    xlfFixed = 14,
    xlfSqrt = 20,
    xlfLog10 = 23,
    xlfInt = 25,
    xlfRound = 27,
    xlfIndex = 29,
    xlfMid = 31,
    xlfText = 48,
    xlfMatch = 64,
    xlfDate = 65,
    xlfYear = 69,
    xlfAreas = 75,
    xlfRows = 76,
    xlfColumns = 77,
    xlfUpper = 113,
    xlfProper = 114,
    xlfLeft = 115,
    xlfRight = 116,
    xlfFind = 124,
    xlfT = 130,
    xlfIndirect = 148,
    xlfCounta = 169,
    xlfToday = 221,
    xlfSumproduct = 228,
    xlfConcatenate = 336,
    xlfPower = 337,
    xlfSumif = 345,
    xlfCountif = 346,
    xlfCountblank = 347,
    xlfDatedif = 351,

    // Information functions, answered only to a procedure registered with "#".
    xlfGetFormula = 106,
    xlfTextref = 147,
    xlfGetCell = 185,
    xlfGetWorkspace = 186,
    xlfGetDocument = 188,
    xlfFormulaConvert = 241,
    xlfGetWorkbook = 268,

    // Services.
    xlfSetName = 88,
    xlfCaller = 89,
    xlfRegister = 149,
    xlfVolatile = 237,
    xlUDF = 255,
    xlfEvaluate = 257,
    xlFree = 0x4000,
    xlCoerce = 0x4002,
    xlSheetId = 0x4004,
    xlGetName = 0x4009,

    // Commands.
    xlcOpen = 0x8001,
    xlcRun = 0x8011,
    // Published tables list this number as the ERROR command, which silences alerts. That suits
    // its one use, around a companion workbook that may be missing.
    xlcEcho = 0x80A5,
};

/// Added to a function number: formulas are read and written in English, whatever Excel's language.
constexpr int xlIntl = 0x2000;

constexpr std::size_t maxExcelArguments = 30;
constexpr std::size_t maxTextLength = 255;
constexpr std::size_t maxArrayExtent = 65535;

extern "C" {
/// `count` arguments follow, each a pointer to an XLOPER. `result` may be null.
int Excel4(int function, XLOPER* result, int count, ...);
int XL_STDCALL Excel4v(int function, XLOPER* result, int count, const XLOPER* const* arguments);
}
