#include "host/os/os.h"

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "platform/xlcall.h"

namespace host::os {
namespace {

/// Where the add-in's stand-in for Windows looks for the user's language.
constexpr const char* userLanguageVariable = "XELVARIS_USER_LANGUAGE";

/// The 64-bit conventions pass doubles in registers of their own, and the caller clears the stack.
/// So one signature serves every procedure: each reads the arguments that it has, and no more.
struct Registers {
    std::array<double, 8> doubles{};
    std::array<std::intptr_t, maxExcelArguments> words{};

    template <class Result>
    Result Call(void* procedure) const {
        const auto call = [&](auto... values) {
            return reinterpret_cast<Result (*)(decltype(values)...)>(procedure)(values...);
        };
        return std::apply(call, std::tuple_cat(doubles, words));
    }
};

}  // namespace

Library::Library(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW)) {
    if (handle_ == nullptr) throw std::runtime_error(dlerror());
}

Library::~Library() {
    dlclose(handle_);
    unsetenv(userLanguageVariable);
}

void* Library::Symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

void Library::SetUserLanguage(std::uint16_t languageId) const {
    setenv(userLanguageVariable, std::to_string(languageId).c_str(), 1);
}

std::uint16_t ExchangeControlWord(std::uint16_t word) { return word; }

ReturnValue Invoke(void* procedure, std::span<const Argument> arguments, bool returnsDouble) {
    Registers registers;
    std::size_t doubles = 0;
    std::size_t words = 0;
    for (const Argument& argument : arguments) {
        if (const auto* number = std::get_if<double>(&argument)) {
            registers.doubles.at(doubles++) = *number;
        } else if (const auto* integer = std::get_if<std::int32_t>(&argument)) {
            registers.words.at(words++) = *integer;
        } else {
            registers.words.at(words++) =
                reinterpret_cast<std::intptr_t>(std::get<void*>(argument));
        }
    }
    if (returnsDouble) return {.number = registers.Call<double>(procedure)};
    return {.word = registers.Call<void*>(procedure)};
}

void UseBinaryStreams() {}

}  // namespace host::os
