// Excel's functions that cut and join texts.
#include "host/builtins.h"

namespace host {
namespace {

constexpr std::size_t maxCellText = 32767;

std::size_t AtLeast(int lowest, int number) {
    // Compared while the number is still signed, since a negative one would turn into a huge
    // std::size_t.
    if (number < lowest) throw Error{xlerrValue};
    return number;
}

Value Concatenate(const Call& call) {
    std::string text;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) text += call.Text(i);
    return text;
}

Value Left(const Call& call) { return call.Text(0).substr(0, AtLeast(0, call.Integer(1, 1))); }

Value Right(const Call& call) {
    const std::string text = call.Text(0);
    // The std::min keeps the subtraction from wrapping below zero: the last 5 characters of "abc"
    // start at 0.
    return text.substr(text.size() - std::min(text.size(), AtLeast(0, call.Integer(1, 1))));
}

Value Mid(const Call& call) {
    const std::string text = call.Text(0);
    // Positions count from 1. substr throws for a start past the end, so the start is capped:
    // position 9 of "abc" gives an empty text.
    const std::size_t start = std::min(AtLeast(1, call.Integer(1)) - 1, text.size());
    return text.substr(start, AtLeast(0, call.Integer(2)));
}

Value Find(const Call& call) {
    const std::string wanted = call.Text(0);
    // The result counts from the beginning of the text, not from the start position: "a" in
    // "banana" from 3 gives 4.
    const std::size_t found = call.Text(1).find(wanted, AtLeast(1, call.Integer(2, 1)) - 1);
    if (found == std::string::npos) throw Error{xlerrValue};
    return static_cast<double>(found + 1);
}

Value T(const Call& call) {
    Value value = call.Scalar(0);
    return value.Is<std::string>() || value.Is<Error>() ? value : std::string();
}

Value Len(const Call& call) { return static_cast<double>(call.Text(0).size()); }

Value Rept(const Call& call) {
    const std::string piece = call.Text(0);
    // An empty piece skips the check of the count, so even a negative count gives an empty text.
    const std::size_t count = piece.empty() ? 0 : AtLeast(0, call.Integer(1));
    // The count is bounded before it is multiplied. Two characters can be repeated 16383 times,
    // which makes 32766.
    if (count > maxCellText || count * piece.size() > maxCellText) throw Error{xlerrValue};
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

Value Char(const Call& call) {
    const std::size_t code = AtLeast(1, call.Integer(0));
    if (code > 255) throw Error{xlerrValue};
    return std::string(1, static_cast<char>(code));
}

const Builtins builtins{
    {"CONCATENATE", xlfConcatenate, 1, 30, Concatenate},
    {"LEFT", xlfLeft, 1, 2, Left},
    {"RIGHT", xlfRight, 1, 2, Right},
    {"MID", xlfMid, 3, 3, Mid},
    {"FIND", xlfFind, 2, 3, Find},
    {"T", xlfT, 1, 1, T},
    {"LEN", unnumbered, 1, 1, Len},
    {"REPT", unnumbered, 2, 2, Rept},
    {"CHAR", unnumbered, 1, 1, Char},
};

}  // namespace
}  // namespace host
