#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "frame/constants.h"
#include "frame/element_wise.h"

namespace MatrixSpace {

/// Makes a worksheet function of an element function, whose arguments arrive converted to the
/// types declared for them and with their defaults applied. One engine serves one call: declare
/// the arguments in order with AddArg, then Compute.
class MatrixFunc {
public:
    static constexpr std::size_t maxArgs = 5;

    /// `element(cell, argument...)` fills the cell and returns 0, or returns the cell's error code.
    /// `resultBits` says who owns the texts that it stores: xlbitDLLFree, xlbitXLFree or 0.
    template <class... Arguments>
    MatrixFunc(int (*element)(XLOPER&, const Arguments&...), XLOPER& result,
               std::uint16_t resultBits)
        : callback_(Bind(element, std::index_sequence_for<Arguments...>{})),
          result_(result),
          resultBits_(resultBits) {
        static_assert(sizeof...(Arguments) >= 1 && sizeof...(Arguments) <= maxArgs);
    }

    /// The first argument that is an error, cannot be converted, or is missing with XlNoDefault as
    /// its default, decides the whole result.
    void AddArg(const XLOPER& argument, const XLOPER& typeMask, bool allowArray,
                const XLOPER& defaultValue);

    XLOPER* Compute();

private:
    using Args = std::array<const XLOPER*, maxArgs>;
    using Callback = std::function<int(XLOPER&, const Args&)>;

    struct ArrayArg {
        std::size_t argIndex;
        const XLOPER* typeMask;
    };

    template <class Element, std::size_t... index>
    static Callback Bind(Element element, std::index_sequence<index...>) {
        return [element](XLOPER& cell, const Args& args) { return element(cell, *args[index]...); };
    }

    void LoadArg(std::size_t index, const XLOPER& value, const XLOPER& typeMask);
    void LoadElements(std::size_t row, std::size_t column);
    void CallFunc(XLOPER& cell);
    ResultArray PrepareResult();

    Callback callback_;
    XLOPER& result_;
    std::uint16_t resultBits_;
    std::optional<XlErrorCode> error_;

    Args args_{};
    std::array<ExcelValue, maxArgs> coerced_;
    std::size_t argCount_ = 0;

    std::array<ArrayArg, maxArgs> arrays_{};
    std::array<ArrayView, maxArgs> arrayViews_;
    std::size_t arrayCount_ = 0;
};

}  // namespace MatrixSpace
