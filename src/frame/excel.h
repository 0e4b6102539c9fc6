// Calling Excel, and owning what it answers.
#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "frame/temporaries.h"
#include "frame/value.h"

/// Owns a value that Excel made, and gives its memory back with xlFree. Not for static storage:
/// Excel must not be called while the DLL is being unloaded.
class ExcelValue {
public:
    ExcelValue() = default;

    /// Takes over Excel's answer to a call. A call that failed has answered #VALUE!.
    ExcelValue(const XLOPER& answer, int returnCode);

    ExcelValue(ExcelValue&& other) noexcept { Swap(other); }
    ExcelValue& operator=(ExcelValue other) noexcept {
        Swap(other);
        return *this;
    }
    ~ExcelValue();

    operator const XLOPER&() const { return value_; }

    /// Tells a refused call from an answer that is an error value.
    bool Succeeded() const { return returnCode_ == xlretSuccess; }

    /// The call needed a cell that is not calculated yet. Excel refuses every further call, drops
    /// the function's result and calls it again later.
    bool Uncalculated() const { return returnCode_ == xlretUncalced; }

    // Excel's copy of an xltypeRef is ours to change.
    std::span<XLREF> EditAreas();
    void SetSheetId(std::uint32_t sheetId);

    /// Hands the value, and the duty to xlFree it, to the caller.
    XLOPER Release() { return std::exchange(value_, MakeMissing()); }

private:
    void Swap(ExcelValue& other) noexcept {
        std::swap(value_, other.value_);
        std::swap(returnCode_, other.returnCode_);
    }

    XLOPER value_ = MakeMissing();
    int returnCode_ = xlretSuccess;
};

/// How often Excel has answered that a cell is not calculated yet. Each time, it starts the calling
/// formula again from the beginning.
unsigned RestartCount();

/// Releases a value that Excel made and that no ExcelValue owns.
void FreeExcelValue(XLOPER& value);

/// Calls Excel, then empties the pool of temporaries. `result` may be null.
int ExcelCall(int function, XLOPER* result, std::span<const XLOPER* const> arguments);

namespace detail {

inline const XLOPER* RecordOf(const XLOPER& value) { return &value; }
inline const XLOPER* RecordOf(Temporary temporary) { return temporary.record; }

/// Only ExcelCall empties the pool, so no temporary ever goes straight to Excel4.
template <class... Arguments>
int Call(int function, XLOPER* result, const Arguments&... arguments) {
    if constexpr ((std::is_same_v<Arguments, Temporary> || ...)) {
        return ExcelCall(function, result, std::array{RecordOf(arguments)...});
    } else {
        return Excel4(function, result, sizeof...(arguments), RecordOf(arguments)...);
    }
}

}  // namespace detail

/// Calls Excel for an answer. Each argument is an XLOPER, an ExcelValue or a Temporary.
template <class... Arguments>
[[nodiscard]] ExcelValue Ask(int function, const Arguments&... arguments) {
    XLOPER answer = MakeMissing();
    const int returnCode = detail::Call(function, &answer, arguments...);
    return {answer, returnCode};
}

/// Calls Excel for the effect alone.
template <class... Arguments>
void Tell(int function, const Arguments&... arguments) {
    detail::Call(function, nullptr, arguments...);
}

/// Excel's conversion of a value or reference to a type, or an error value.
[[nodiscard]] inline ExcelValue Coerce(const XLOPER& value, XlType type) {
    return Ask(xlCoerce, value, TempInteger(static_cast<std::int16_t>(type)));
}

// A value of the type asked for as it is, any other converted by Excel. An error value, given or
// resulting, fails with that error.
double CoerceToNumber(const XLOPER& value);
bool CoerceToBoolean(const XLOPER& value);
CountedString CoerceToText(const XLOPER& value);

/// Fails with #VALUE! if Excel refused the call. For answers whose error values have a meaning.
[[nodiscard]] inline ExcelValue Answered(ExcelValue answer) {
    if (!answer.Succeeded()) Fail(xlerrValue);
    return answer;
}

/// The calling cell or range; an error value when the call comes from no cell.
[[nodiscard]] inline ExcelValue AskCaller() { return Answered(Ask(xlfCaller)); }

/// Whether the caller is a range of the sheet being calculated.
inline bool IsCallingRange(const XLOPER& caller) { return TypeOf(caller) == xltypeSRef; }

/// Says whether the calling cell is to be calculated at every recalculation.
inline void SetVolatile(bool isVolatile) { Tell(xlfVolatile, TempBoolean(isVolatile)); }
