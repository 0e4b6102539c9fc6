// Passing a formula's values to a procedure, by the letters of its type text.
#pragma once

#include "host/addin.h"

namespace host {

constexpr std::string_view typeLetters = "ABCHIJKPR";

/// Throws the Error that the function gives, without being called, for a value that does not fit.
std::vector<os::Argument> PassArguments(Excel& excel, std::string_view letters,
                                        std::span<const Value> values, Rights rights,
                                        Storage& storage);

}  // namespace host
