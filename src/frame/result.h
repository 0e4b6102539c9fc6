// Returning a value to Excel.
//
// A function can be re-entered while it waits for an answer of Excel, so it builds its result in
// locals. The shared record and the free flags are written only by the Return functions here, each
// of which belongs in a return statement.
#pragma once

#include <span>
#include <string_view>

#include "frame/excel.h"
#include "frame/value.h"

/// The record that most functions return; valid until the next call of the add-in.
extern XLOPER XlResult;

// Who made the texts inside the array being returned. xlAutoFree reads and clears them.
extern bool MultiHoldsDllStrings;
extern bool MultiHoldsExcelStrings;

XLOPER* ReturnNumber(double number);
XLOPER* ReturnError(XlErrorCode code);

/// A value that needs no release: it holds no memory, or memory that outlives the call.
XLOPER* ReturnValue(const XLOPER& value);

/// Through the shared text buffer. More than 255 characters fail with #VALUE!.
XLOPER* ReturnText(std::string_view text);

/// A copy on the heap, for xlAutoFree. More than 255 characters fail with #VALUE!.
XLOPER* ReturnHeapText(std::string_view text);

/// An answer of Excel, which Excel itself releases.
XLOPER* Return(ExcelValue value, XLOPER& record = XlResult);

/// An argument of this call, unchanged.
inline XLOPER* ReturnArgument(const XLOPER& argument) { return const_cast<XLOPER*>(&argument); }

/// What a function returns when Excel has answered that a cell is not calculated yet.
constexpr XLOPER* notCalculatedYet = nullptr;

enum class TextOwner {
    None,   ///< No texts, or texts that outlive the call: an argument's, or static ones.
    AddIn,  ///< Stored with SetHeapText.
    Excel,  ///< Stored with SetExcelValue.
};

/// Fills a cell of an array whose texts the add-in owns. Too long a text fails with #VALUE!.
void SetHeapText(XLOPER& cell, std::string_view text);

/// Fills a cell of an array whose texts Excel owns. What no cell can hold fails with #VALUE!.
void SetExcelValue(XLOPER& cell, ExcelValue value);

/// Owns an array, and the texts in it, until it is returned. Every cell must be filled by then.
class ResultArray {
public:
    /// Fails with #VALUE! unless both counts are from 1 to 65535.
    ResultArray(std::size_t rows, std::size_t columns, TextOwner texts = TextOwner::None);
    ResultArray(ResultArray&& other) noexcept
        : array_(std::exchange(other.array_, {})), texts_(other.texts_) {}
    ~ResultArray();

    std::span<XLOPER> Cells() const;
    XLOPER& At(std::size_t row, std::size_t column) const {
        return array_.val.array.lparray[row * array_.val.array.columns + column];
    }

    /// Hands the array to Excel, which passes it on to xlAutoFree.
    XLOPER* Return(XLOPER& record = XlResult);

    /// The same, but an array of one cell is returned as that cell's value.
    XLOPER* ReturnArrayOrSingle(XLOPER& record = XlResult);

private:
    XLOPER array_{};
    TextOwner texts_;
};

/// The barrier around the body of every exported function: a Failure becomes its error value, and
/// any other exception `unexpected`.
template <class Body>
XLOPER* Guarded(Body body, XlErrorCode unexpected = xlerrValue) noexcept {
    try {
        return body();
    } catch (const Failure& failure) {
        return ReturnError(failure.code);
    } catch (...) {
        return ReturnError(unexpected);
    }
}

XLL_EXPORT(void) xlAutoFree(XLOPER* value);
