/*
 * Applies an element function across array arguments. AddArg checks and converts single values
 * once and sets arrays aside; Compute then loads the matching elements for each result cell and
 * calls the function. Arguments are held by pointer, so they, their masks and their defaults must
 * outlive Compute.
 */
#include "frame/matrix_func.h"

#include <algorithm>

namespace MatrixSpace {

void MatrixFunc::AddArg(const XLOPER& argument, const XLOPER& typeMask, bool allowArray,
                        const XLOPER& defaultValue) {
    // Once an argument has failed, later ones are ignored: arrays declared before it still set the
    // size of the error result, those after it do not.
    if (error_) return;
    try {
        if (allowArray && IsArray(argument)) {
            arrays_.at(arrayCount_) = {argCount_, &typeMask};
            arrayViews_.at(arrayCount_++) = ArrayOf(argument);
        } else if (IsMissing(argument)) {
            if (defaultValue.xltype == XlNoDefault.xltype) Fail(xlerrNA);
            // A default skips the conversion, so it must already have a type that the element
            // function accepts.
            args_.at(argCount_) = &defaultValue;
        } else {
            LoadArg(argCount_, argument, typeMask);
        }
        ++argCount_;
    } catch (const Failure& failure) {
        error_ = failure.code;
    }
}

XLOPER* MatrixFunc::Compute() { return PrepareResult().ReturnArrayOrSingle(result_); }

void MatrixFunc::LoadArg(std::size_t index, const XLOPER& value, const XLOPER& typeMask) {
    FailIfError(value);
    args_.at(index) = &value;
    // The mask is a set of type bits: with xltypeNum | xltypeStr, a number or a text passes as it
    // is and a boolean is converted.
    if ((value.xltype & typeMask.val.w) != 0) return;

    // Assigning to the slot frees the value converted for the previous cell. The index was already
    // checked by at() above.
    coerced_[index] = Ask(xlCoerce, value, typeMask);
    const XLOPER& converted = coerced_[index];
    FailIfError(converted);
    args_[index] = &converted;
}

void MatrixFunc::LoadElements(std::size_t row, std::size_t column) {
    for (std::size_t i = 0; i < arrayCount_; ++i) {
        const XLOPER& element = BroadcastElement(arrayViews_[i], row, column);
        LoadArg(arrays_[i].argIndex, element, *arrays_[i].typeMask);
    }
}

void MatrixFunc::CallFunc(XLOPER& cell) {
    const int code = callback_(cell, args_);
    if (code != 0) cell = MakeError(static_cast<XlErrorCode>(code));
}

ResultArray MatrixFunc::PrepareResult() {
    const BroadcastDims dims = ArrayBroadcastDims(std::span(arrayViews_).first(arrayCount_));
    if (error_) {
        // Error values hold no texts, so the array needs no text owner.
        ResultArray errors(dims.maxRows, dims.maxColumns);
        std::ranges::fill(errors.Cells(), MakeError(*error_));
        return errors;
    }
    const TextOwner texts = resultBits_ == xlbitDLLFree  ? TextOwner::AddIn
                            : resultBits_ == xlbitXLFree ? TextOwner::Excel
                                                         : TextOwner::None;
    return BroadcastResult(dims, texts, [this](XLOPER& cell, std::size_t row, std::size_t column) {
        LoadElements(row, column);
        CallFunc(cell);
    });
}

}  // namespace MatrixSpace
